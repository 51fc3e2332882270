/*
 * Provides the stage and the fixture that the play tests share. The fixture registers a factory
 * for the game scene, which builds a TestStage for whatever stage is entered; that stage records
 * touches, fade calls and drops for the tests to read.
 */
#include "play/test_stage.h"

#include "framework/my_click_manager.h"
#include "shell/scene_controller.h"

namespace trm {

TestStage::TestStage(Services& services, SituationUtil& util, const Rect& displayArea)
    : IFSituation(services.runtime), util(util), fade(services.runtime, "props/white_fade") {
    Box& backdrop = emplace<Box>(displayArea, Color::rgb(0x0000ff));
    backdrop.setName("display_area");
    // The backdrop lies lowest, so taps counts only presses that nothing above it took.
    services.myClickManager.addEventListenerDown(backdrop, [this] { ++taps; });
    emplace<Box>(kMark, Color::rgb(0xff0000));
    add(fade);
    for (const char* call : {"call_startFadeout", "call_endFadeout", "call_startFadein", "call_endFadein"}) {
        // Copies the name, as the loop variable is gone when the call comes.
        onCall(call, [this, call] { log.emplace_back(call); });
    }
}

void TestStage::_start() {
    startedDuringStart = util.isStarted();
    util.setItemCtrl();
}

bool TestStage::useItem(int itemNo, int x, int y) {
    drops.push_back({itemNo, x, y});
    // The drop is recorded even when the item is refused.
    return usesItems;
}

PlayTest::PlayTest(const GameOptions& options) : game(options) {
    useTestStages();
}

void PlayTest::restart() {
    game.restart();
    // The restarted game needs the factory again before it enters a play.
    useTestStages();
}

void PlayTest::useTestStages() {
    services().sceneController.registScence(SceneId::GameScene, [this] {
        return std::make_unique<GameScene>(services(), [this](int, Services& services, SituationUtil& util) {
            // Reads displayArea when the stage is built, so later changes wait for the next entry.
            return std::make_unique<TestStage>(services, util, displayArea);
        });
    });
}

void PlayTest::enterOpeningPlay() {
    game.enterScene(SceneId::GameScene);
    game.frames(30);
}

std::string PlayTest::frontPopUp() const {
    const PopUp* popUp = player.sight().popUp();
    return popUp ? popUp->name() : "";
}

void PlayTest::give(const std::vector<int>& items) {
    // A failed ASSERT leaves only this helper, not the calling test.
    for (const int item : items) ASSERT_TRUE(util().registGetItem(item, true));
    game.waitUntil([&] { return scene().itemCtrl()._isActive(); }, "the item panel");
}

// Leaves the finger down; the caller has to release it.
void PlayTest::drag(int slot, Point finger) {
    player.press(scene().itemCtrl().slot(slot).globalBounds().center());
    player.move(finger);
}

void PlayTest::closePopUp() {
    // Kept from before the tap, since a closed pop-up is no longer in sight. One must be open.
    const PopUp& popUp = *player.sight().popUp();
    player.tap("close_btn");
    game.waitUntil([&] { return popUp.stat() == PopUp::STAT_CLOSED; }, "the pop-up to close");
}

void PlayTest::waitForScene(SceneId id) {
    const SceneController& controller = services().sceneController;
    // Right after the request no scene is current; if one still is, the wait below would be
    // pointless.
    ASSERT_FALSE(controller.getStartScene()) << "no change was asked for";
    game.waitUntil([&] { return controller.getStartClass() == id; }, "the next scene");
}

}  // namespace trm
