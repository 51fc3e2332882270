/*
 * Starts a timer that, when it runs out, hides the splash, takes it off its parent and asks the
 * scene controller for TitleScene.
 */
#include "shell/kv_splash.h"

#include "runtime/trace.h"
#include "shell/scene_controller.h"

namespace trm {

kv_splash::kv_splash(Services& services) : IFScene(services, "ui/shell/splash") {}

void kv_splash::_start() {
    trace("kv_splash._start()");
    shown_.start(1500, [this] {
        _remove();
        services.sceneController.toScene(SceneId::TitleScene);
    });
}

void kv_splash::_remove() {
    trace("kv_splash._remove()");
    hide();
    removeFromParent();
}

}  // namespace trm
