#pragma once

#include "runtime/runtime.h"

namespace trm {

/// Reads the screens' clips while the splash shows, one in each frame from the second, so that no scene's first build
/// has to; then the rest of the content's folders.
class Preloader {
public:
    explicit Preloader(Runtime& runtime);

private:
    void readNext();

    Runtime& runtime_;
    bool begun_ = false;
    std::size_t read_ = 0;
    FrameListener reading_{runtime_, [this] { readNext(); }};
};

}  // namespace trm
