/*
 * Supplies the set-up and tear-down common to the menu scenes. A scene calls begin() first, then
 * adds buttons and swipes, and has to call tickSwipes() each frame for swipes to be noticed.
 * Removal undoes all of this and also works on a scene that never started.
 */
#include "menus/menu_scene.h"

#include "data/bitmap_data_master.h"
#include "framework/sound/sound_master_capsule.h"
#include "shell/scene_controller.h"

namespace trm {
namespace {

constexpr double kPressScale = 0.9;
constexpr int kSwipeDistance = 60;

}  // namespace

void MenuScene::_remove() {
    loop.unsubscribe();
    pictureLoader.unsubscribe();
    listening.clear();
    // Destroying the checker takes the scene's own record out of the touch registry.
    swipeChecker_.reset();
    popUpManager._remove();
    services.buttonManager.removeEventListenerAll(*this);
}

void MenuScene::begin() {
    services.bitmapDataMaster.initScene(services.sceneController.getBeforeClass() == SceneId::CollectionScene);
    loop.subscribe();
}

void MenuScene::addButton(std::string_view path, PointerHandler handler, PointerType trigger) {
    services.buttonManager.regist(node(path), std::move(handler), trigger, kPressScale);
}

void MenuScene::listenToSwipes(const std::function<void(int)>& turn) {
    swipeChecker_.emplace(services.myClickManager, *this, kSwipeDistance);
    // The event names the side that new content comes from, so EVENT_RIGHT, a drag to the left,
    // means the next page.
    listening += swipeChecker_->on(SwipeChecker::EVENT_LEFT, [turn] { turn(-1); });
    listening += swipeChecker_->on(SwipeChecker::EVENT_RIGHT, [turn] { turn(1); });
}

void MenuScene::tickSwipes() {
    if (swipeChecker_) swipeChecker_->play_loop();
}

void MenuScene::playSE(SOUND_ID id) const {
    services.soundMaster_capsule.playSE(id);
}

}  // namespace trm
