/*
 * Checks where the start button of the title screen leads. With fresh progress it plays the
 * opening and goes on to the play screen; with op set to 1 it goes to stage selection. Time is
 * counted in frames from the chime.
 */
#include "menu_test.h"
#include "services/ads/ad_manager.h"
#include "services/ads/inter_ad_mc.h"

namespace trm {
namespace {

using Title = MenuTest;

TEST_F(Title, TheOpeningLeadsToThePlayScreen96FramesAfterItsChime) {
    open(SceneId::TitleScene);
    run("expect visible op_mc; expect hidden default_mc; expect hidden lineAt_btn; expect hidden pp_btn");
    run("tap start_btn; expect hidden start_btn; until sound EFFECT_CHIME");
    EXPECT_EQ(framesUntil([&] { return covered(); }), 96);
    run("until scene GameScene; wait 120; expect sound BGM_MAIN 0; expect sound EFFECT_DECISITON 0");
    EXPECT_EQ(plays, 1);
}

TEST_F(Title, TheOpeningWaitsOutASuspensionAndTheHouseInterstitial) {
    open(SceneId::TitleScene);
    run("tap start_btn; until sound EFFECT_CHIME; wait 40; suspend; wait 200; resume 10");
    services().adManager.interAdMC->dispFlg = true;
    frames(200);
    services().adManager.interAdMC->dispFlg = false;
    // 40 frames passed before the suspension and 56 remain, 96 together. Neither the suspended
    // time nor the 200 frames under dispFlg count.
    EXPECT_EQ(framesUntil([&] { return covered(); }), 56);
}

TEST_F(Title, AfterTheOpeningPlayItLeadsToStageSelectWithoutABreakInTheMusic) {
    states().op = 1;
    open(SceneId::TitleScene);
    run("expect visible default_mc; expect hidden op_mc; expect sounding BGM_MAIN");
    run("tap start_btn; expect sound EFFECT_DECISITON 1; until scene SelectScene");
    // A count of 1 after the scene change means the music was never started a second time.
    run("expect sound BGM_MAIN 1; expect sound EFFECT_CHIME 0");
}

}  // namespace
}  // namespace trm
