#include "app/scenes.h"

#include "menus/collection_scene.h"
#include "menus/select_scene.h"
#include "menus/title_scene.h"
#include "play/game_scene.h"
#include "shell/scene_controller.h"
#include "stages/situations.h"

namespace trm {
namespace {

/// `arguments` follow the services into the scene's constructor.
template <class Scene, class... Arguments>
void regist(Services& services, SceneId id, Arguments... arguments) {
    services.sceneController.registScence(
        id, [&services, arguments...] { return std::make_unique<Scene>(services, arguments...); });
}

}  // namespace

void registerScenes(Services& services) {
    regist<TitleScene>(services, SceneId::TitleScene);
    regist<GameScene>(services, SceneId::GameScene, SituationFactory(makeSituation));
    regist<SelectScene>(services, SceneId::SelectScene);
    regist<CollectionScene>(services, SceneId::CollectionScene);
}

}  // namespace trm
