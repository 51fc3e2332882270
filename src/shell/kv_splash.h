#pragma once

#include "shell/scene.h"

namespace trm {

/// The maker's mark. The scene controller never holds it: it takes itself down and asks for the title.
class kv_splash final : public IFScene {
public:
    explicit kv_splash(Services& services);

    void _start() override;
    void play_loop() override {}
    void _remove() override;

private:
    Timer shown_{runtime().scheduler()};
};

}  // namespace trm
