#include "app/scenes.h"

#include "data/situation_custom_pro.h"
#include "data/states_manager.h"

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
SceneController::Factory factory(Services& services, Arguments... arguments) {
    return [&services, arguments...] { return std::make_unique<Scene>(services, arguments...); };
}

template <class Scene>
void regist(Services& services, SceneId id) {
    services.sceneController.registScence(id, factory<Scene>(services));
}

}  // namespace

void registerScenes(Services& services) {
    regist<TitleScene>(services, SceneId::TitleScene);
    // A stage's first build would parse all of its folder: most of that is done while the cover closes.
    services.sceneController.registScence(
        SceneId::GameScene, factory<GameScene>(services, SituationFactory(makeSituation)), [&services] {
            return stageClip(services.situationCustomPro.transrateSituationCustomNo(services.stm.states().situationNo));
        });
    regist<SelectScene>(services, SceneId::SelectScene);
    regist<CollectionScene>(services, SceneId::CollectionScene);
}

}  // namespace trm
