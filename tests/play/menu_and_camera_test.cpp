/*
 * Taps through the menu and the camera button of a running play and checks which pop-up, scene or
 * picture results. The menu tests start from openMenuIn, which lets the stage settle before it
 * taps. The camera is tried in stage 16, where it must first be collected, and in stage 29, where
 * it takes a picture at once.
 */
#include "data/bitmap_data_master.h"
#include "data/pro.h"
#include "data/states_manager.h"
#include "play/test_stage.h"
#include "runtime/text_field.h"

namespace trm {
namespace {

using testing::ElementsAre;

class Menu : public PlayTest {
protected:
    void openMenuIn(int stageNo) {
        game.enterStage(stageNo);
        game.frames(30);
        player.tap("menu_btn");
    }
};

TEST_F(Menu, IsDeafWhileItOpensAndThenLeadsOutOfThePlay) {
    openMenuIn(2);
    game.frames(10);
    player.poke("retry_btn");
    // The one sound belongs to menu_btn; the early poke adds none.
    EXPECT_EQ(timesPlayed("SYSTEM_BUTTON"), 1);
    EXPECT_FALSE(part("license_btn").showing());
    player.tap("retry_btn");
    waitForScene(SceneId::GameScene);

    game.frames(30);
    player.tap("menu_btn");
    player.tap("select_btn");
    waitForScene(SceneId::SelectScene);
}

TEST_F(Menu, OpensTheHintsOnlyOnceItHasClosed) {
    openMenuIn(2);
    player.tap("hint_btn");
    game.frames(5);
    EXPECT_EQ(frontPopUp(), "menu_pop");
    game.frames();
    EXPECT_TRUE(part("hint_pop").showing());
}

TEST_F(Menu, ForgetsTheHintWhenItIsOpenedAgainMeanwhile) {
    openMenuIn(2);
    player.tap("hint_btn");
    // Reopening before the menu has closed drops the pending hint, so the next closing leaves no
    // pop-up in front.
    util().openMenu();
    closePopUp();
    EXPECT_EQ(frontPopUp(), "");
}

TEST_F(Menu, OffersReorderingInOneStageOnly) {
    openMenuIn(16);
    EXPECT_FALSE(part("narabikae_btn").showing());
    openMenuIn(17);
    // Forgets the calls made while the stage started, so that only the button's call is compared.
    stage().log.clear();
    player.tap("narabikae_btn");
    EXPECT_THAT(stage().log, ElementsAre("openNarabikaePop"));
    game.frames(6);
    EXPECT_EQ(frontPopUp(), "");
}

TEST_F(Menu, SharesTheStagesIconWithoutGivingAnEndingAway) {
    BitmapDataMaster& pictures = services().bitmapDataMaster;
    const auto shared = [&](int stageNo) {
        openMenuIn(stageNo);
        player.tap("tw_btn");
        // The picture is the last child of the container. The cast to a reference throws if that
        // child is no Bitmap, which fails the test.
        return dynamic_cast<Bitmap&>(*scene().clip("share_pop._in.photo_container._in").children().back()).picture();
    };
    EXPECT_EQ(shared(29), pictures.getSituationIconMi29());
    EXPECT_EQ(shared(30), pictures.getSituationIconMi30());
    // Clearing stage 29 swaps its substitute icon for the real one. Stage 11 shows its real icon
    // without being cleared.
    services().stm.saveSituationClearData(29);
    EXPECT_EQ(shared(29), pictures.getSituationIcon(29));
    EXPECT_EQ(shared(11), pictures.getSituationIcon(11));
    EXPECT_EQ(scene().text("share_pop._in._text").text(), "第１２话 - " + services().pro.getSituationName(11));

    game.frames(15);
    // The share pop-up lies over the menu, so this poke must not leave the play; closing it
    // uncovers the menu, still paused.
    player.poke("menu_pop._in.select_btn");
    closePopUp();
    EXPECT_EQ(frontPopUp(), "menu_pop");
    EXPECT_TRUE(scene().paused());
}

using Camera = PlayTest;

TEST_F(Camera, IsFirstAnItemThatNeedsAFreeSlot) {
    game.enterStage(16);
    give({1, 2, 3, 4, 5});
    player.tap("camera_btn");
    EXPECT_TRUE(part("itemMax_mc").showing());
    EXPECT_EQ(frontPopUp(), "");

    util().delAllItemCtrl();
    player.tap("camera_btn");
    EXPECT_THAT(scene().itemCtrl().items(), ElementsAre(services().pro.getItemNo("CAMERA")));
    closePopUp();

    // The camera is now in the list, so the same button opens capture_pop instead of collecting
    // it.
    player.tap("camera_btn");
    EXPECT_EQ(frontPopUp(), "capture_pop");
    closePopUp();
    EXPECT_FALSE(stage().photo);
    EXPECT_TRUE(part("camera_btn").showing());
}

TEST_F(Camera, TakesOnePictureOfTheScrolledStageAlone) {
    // Another 640 of width gives the stage a second screen to scroll to.
    displayArea.width += 640;
    game.enterStage(29);
    util().moveStage(1);
    game.frames(30);
    player.tap("camera_btn");
    EXPECT_TRUE(scene().paused());
    EXPECT_FALSE(scene().node("camera_btn").showing());
    EXPECT_EQ(timesPlayed("SYSTEM_CAMERA"), 1);
    closePopUp();

    ASSERT_TRUE(stage().photo);
    const Picture& photo = *stage().photo;
    EXPECT_EQ(photo.size(), (Size{640, 920}));
    // Stage to photo: minus 640 for the scroll and minus 100 because the photo starts 100 below
    // the screen's top. The extra 1 steps inside the red mark.
    EXPECT_EQ(photo.colorAt(TestStage::kMark.topLeft() + Point{1 - 640, 1 - 100}), Color::rgb(0xff0000));
    for (const Point underControls : {Point{320, 2}, Point{320, 840}}) {
        // Blue is the test stage's backdrop, so no control was caught in the photo.
        EXPECT_EQ(photo.colorAt(underControls), Color::rgb(0x0000ff));
    }
}

}  // namespace
}  // namespace trm
