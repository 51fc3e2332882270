#include "app/scenes.h"

#include "shell/scene_controller.h"

namespace trm {
namespace {

/// `arguments` follow the services into the scene's constructor.
template <class Scene, class... Arguments>
void regist(Services& services, SceneId id, Arguments... arguments) {
    services.sceneController.registScence(
        id, [&services, arguments...] { return std::make_unique<Scene>(services, arguments...); });
}

}  // namespace

void registerScenes([[maybe_unused]] Services& services) {
    // One line for each scene: regist<TitleScene>(services, SceneId::TitleScene);
}

}  // namespace trm
