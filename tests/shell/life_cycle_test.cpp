/*
 * Tests what the whole game does when it is suspended, resumed or told to exit. ShellGame plays
 * short scripts, in which resume takes the seconds spent away and wait takes frames, and told
 * hands over the messages that the scenes have received since it was last asked. A short absence
 * goes on in place, one of 900 seconds starts over at the title, and a video on iOS counts as no
 * absence at all.
 */
#include "data/save/my_sql_lite.h"
#include "framework/sound/sound_master_capsule.h"
#include "services/ads/ad_manager.h"
#include "shell/shell_fixture.h"

namespace trm {
namespace {

using enum SceneId;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(LifeCycle, ASuspendFreezesAllAndAShortAbsenceGoesOnFromThere) {
    ShellGame game;
    game.beIn(SelectScene);
    game.services().soundMaster_capsule.playFadeBGM(SOUND_ID::BGM_MAIN);
    game.frames(48);
    const double playhead = game.host().audio.sounding().at(0).position;
    const auto frame = game.runtime().frameNumber();

    // A resume without a suspend and a second suspend must both change nothing, which is why the
    // scene hears of one suspend and one resume. The 48 frames are 2 s, so with the 897 below the
    // absence is 899 s, just short of the limit.
    game.run("resume 0; suspend; wait 48; suspend; expect not sounding BGM_MAIN");
    EXPECT_EQ(game.runtime().frameNumber(), frame);
    game.run("resume 897");
    EXPECT_THAT(game.told(), ElementsAre("Select._chudan", "Select._active"));
    EXPECT_EQ(game.runtime().frameRate(), 24);
    EXPECT_NEAR(game.host().audio.sounding().at(0).position, playhead, 1);
}

TEST(LifeCycle, NineHundredSecondsAwayStartOverAtTheTitle) {
    // The second date lies beyond what 32 bits of seconds hold.
    for (const std::int64_t wallTime : {1'775'000'000'000, 2'300'000'000'000}) {
        ShellGame game;
        game.host().clock.setWallTime(wallTime);
        game.beIn(GameScene);
        game.run("suspend; resume 899; expect scene game");
        // Throws away the messages of the short absence, so that the list below begins with the
        // long one.
        game.told();
        game.services().soundMaster_capsule.playFadeBGM(SOUND_ID::BGM_MAIN);
        // Any value but 0 will do, to show that starting over resets the counter.
        game.services().adManager.zengamenCnt = 1;

        // The second suspend must not make the absence seem shorter.
        game.run("suspend; wait 48; suspend; resume 898; until scene title; expect not sounding BGM_MAIN");
        EXPECT_THAT(game.told(), ElementsAre("Game._chudan", "Game._remove", "Game._delete", "Game.destroyed",
                                             "Title.made", "Title._start"));
        EXPECT_EQ(game.services().adManager.zengamenCnt, 0);
    }
}

TEST(LifeCycle, AClockThatWasSetBackResumesInPlace) {
    ShellGame game;
    game.beIn(GameScene);
    game.suspend();
    // The clock now stands before the moment of the suspend, so the absence comes out negative and
    // must not be taken for a long one.
    game.host().clock.setWallTime(1'000'000'000'000);
    game.run("resume 0; expect scene game");
}

TEST(LifeCycle, ASuspendUnderTheCoverTellsNoSceneAndTheChangeGoesOn) {
    ShellGame game;
    game.beIn(TitleScene);
    game.controller().toScene(SelectScene);
    // Stops in the middle of the change, where neither scene is to hear of the suspension. The new
    // scene gets its start once the change has run to its end.
    game.frames(10);
    game.told();
    game.run("suspend; resume 60");
    EXPECT_THAT(game.told(), IsEmpty());
    game.settle();
    EXPECT_THAT(game.told(), ElementsAre("Select._start"));
}

TEST(LifeCycle, AFailingSceneDoesNotKeepTheGameFromSuspendingOrResuming) {
    ShellGame game;
    game.beIn(GameScene);
    game.scenesFail = true;
    game.suspend();
    // The frame rate shows that the suspension was carried through although the scene threw on
    // being told.
    EXPECT_EQ(game.runtime().frameRate(), 0);
    game.resume(1);
    EXPECT_EQ(game.runtime().frameRate(), 24);
}

TEST(LifeCycle, OnIosAVideoKeepsTheGameSuspendedAndIsNoAbsence) {
    GameOptions options;
    options.settings.device.kind = Settings::Phone::Kind::ios;
    ShellGame game(options);
    game.beIn(GameScene);
    EXPECT_TRUE(game.host().device.screenAwake);
    EXPECT_TRUE(game.host().audio.ambient());

    game.services().adManager._videoStart();
    // The 1000 s are beyond the limit, yet while the video holds the game the resume must have no
    // effect. Ending the video resumes the same scene, with no way back to the title.
    game.resume(1000);
    EXPECT_TRUE(game.services().chudanFlg);
    EXPECT_FALSE(game.host().device.screenAwake);
    game.services().adManager._videoEnd();
    EXPECT_THAT(game.told(), ElementsAre("Game._chudan", "Game._active"));
    EXPECT_TRUE(game.host().device.screenAwake);
}

TEST(LifeCycle, TheExitingNotificationQuits) {
    ShellGame game;
    game.host().device.exiting();
    EXPECT_TRUE(game.host().device.hasQuit);
}

}  // namespace
}  // namespace trm
