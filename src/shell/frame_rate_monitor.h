#pragma once

#include "runtime/runtime.h"

namespace trm {

/// Shows how many frames the last second had. For debugging.
class FrameRateMonitor final : public Container {
public:
    explicit FrameRateMonitor(Runtime& runtime);

private:
    void countFrame();

    const Clock& clock_;
    TextField* readout_;
    std::int64_t secondBegan_;
    int frames_ = 0;
    FrameListener counting_;
};

}  // namespace trm
