/*
 * Plays in real scenes to check scrolling, pauses, fades, ripples, header, sound switch, quick
 * hint and touch targets. Each test sets displayArea first where it needs a larger stage, then
 * enters, since the stage takes the area when it is built. From there it acts as the player by
 * taps or as the stage through util(), and counts frames to pin down when a movement ends.
 */
#include "data/pro.h"
#include "play/test_stage.h"
#include "runtime/text_field.h"
#include "services/ads/tamsel_ad_manager.h"

namespace trm {
namespace {

using testing::ElementsAre;

class Screen : public PlayTest {
protected:
    using PlayTest::PlayTest;

    void enter(int stageNo) {
        game.enterStage(stageNo);
        game.frames(30);
    }
    std::string arrows() const {
        return std::string(part("left_btn").showing() ? "<" : "") + (part("right_btn").showing() ? ">" : "");
    }
    std::vector<TapEffect*> ripples() const {
        std::vector<TapEffect*> active;
        for (Node* ripple : scene().get<TapEffects>("tapEffects").children()) {
            // Unused ripples stay in the container, invisible. The unchecked cast requires that
            // all children are TapEffect.
            if (ripple->visible()) active.push_back(static_cast<TapEffect*>(ripple));
        }
        return active;
    }
};

TEST_F(Screen, ScrollsWithinTheDisplayAreaAndFlushWithItsEdges) {
    // Screens lie 640 apart, but the view stops flush with the area. For a right edge of 2100,
    // screen 2 would be at -1280 and stops at 760 - 2100 = -1340. For a left edge of -880, screen
    // -1 stops at -120 + 880 = 760 instead of 640.
    const struct {
        double left;
        double right;
        std::string arrows;
        /// The stage's x after asking for screens -1, 1 and 2 in turn.
        std::array<double, 3> stops;
    } cases[] = {
        {-120, 760, "", {0, 0, 0}},
        {-880, 760, "<", {760, 760, 760}},
        {-120, 2100, ">", {0, -640, -1340}},
        {-760, 1400, "<>", {640, -640, -640}},
    };
    for (const auto& [left, right, shown, stops] : cases) {
        SCOPED_TRACE(right - left);
        // Has to precede enterStage, which builds the stage with this area.
        displayArea = Rect::fromEdges(left, -75, right, 1195);
        game.enterStage(2);
        EXPECT_EQ(stage().x(), 0);
        EXPECT_EQ(arrows(), shown);
        for (int i = 0; i < 3; ++i) {
            util().moveStage(std::array{-1, 1, 2}[i]);
            game.frames(20);
            EXPECT_EQ(stage().x(), stops[i]);
        }
    }
}

TEST_F(Screen, AnArrowEasesTheViewAndTheLockOnlyBindsThePlayer) {
    displayArea.width += 640;
    enter(2);
    player.tap("right_btn");
    // The tap's own frame already covers a third of the way; twelve more frames finish it, and the
    // arrows stay hidden until then.
    EXPECT_DOUBLE_EQ(stage().x(), -640.0 / 3);
    game.frames(11);
    EXPECT_EQ(arrows(), "");
    game.frames();
    EXPECT_EQ(stage().x(), -640);
    EXPECT_EQ(arrows(), "<");

    util().lockStageMove();
    player.poke("left_btn");
    EXPECT_EQ(util().stageMoveNo(), 1);
    // The lock ignores the player's poke but not a call from the stage. The arrows stay hidden at
    // the new place until the lock is lifted.
    util().moveStageLeft();
    game.frames(20);
    EXPECT_EQ(stage().x(), 0);
    EXPECT_EQ(arrows(), "");
    util().unlockStageMove();
    EXPECT_EQ(arrows(), ">");
}

TEST_F(Screen, APauseHoldsExactlyTheClipsThatWerePlaying) {
    enter(2);
    // Never started, so the end of the pause must not set it playing.
    Clip& resting = stage().emplace<Clip>(game.runtime(), "props/white_fade");
    stage().fade.start();
    services().tamselAdManager.isInterPlaying = true;
    game.frames();
    const int held = stage().fade.currentFrame();
    const int frames = stage().frames;

    // One pause runs into the next.
    util().openMenu();
    game.frames(5);
    // The ad's pause ends while the menu's goes on, so the stage must stay still for all 45
    // frames.
    services().tamselAdManager.isInterPlaying = false;
    game.frames(40);
    EXPECT_EQ(stage().fade.currentFrame(), held);
    EXPECT_EQ(stage().frames, frames);

    player.tap("close_btn");
    EXPECT_EQ(stage().frames, frames + 1) << "the stage runs while the menu closes";
    game.frames(3);
    // The frame of the closing tap counts for the stage but not for the clip, which has moved
    // exactly 3 frames on.
    EXPECT_EQ(stage().fade.currentFrame(), held + 3);
    EXPECT_FALSE(resting.isPlaying());
}

TEST_F(Screen, TheWhiteFadeCallsItsStageAndTakesEveryTouchMeanwhile) {
    enter(2);
    stage().fade.start();
    player.tap(kOnStage);
    game.frames(26);
    EXPECT_THAT(stage().log, ElementsAre("call_startFadeout", "call_endFadeout"));
    // Between the two halves of the fade the white is fully opaque.
    EXPECT_EQ(stage().fade.node("_in").alpha(), 1);
    game.frames(30);
    EXPECT_THAT(stage().log, ElementsAre("call_startFadeout", "call_endFadeout", "call_startFadein", "call_endFadein"));
    // The tap made during the fade never reached the stage; the same tap after it does.
    EXPECT_EQ(stage().taps, 0);
    player.tap(kOnStage);
    EXPECT_EQ(stage().taps, 1);
}

TEST_F(Screen, RipplesAreReusedButNeverBeforeTheyWereSeen) {
    enter(2);
    // Eleven taps in a row for ten ripples, each at its own x. The first ripple is still at 100,
    // so the eleventh tap did not take it, though the stage got all eleven.
    for (int i = 0; i < 11; ++i) game.host().tap({100.0 + i, 500});
    ASSERT_EQ(ripples().size(), 10U);
    EXPECT_EQ(ripples()[0]->x(), 100);
    EXPECT_EQ(stage().taps, 11);

    game.frames(12);
    EXPECT_NEAR(ripples()[0]->scaleX(), 0.45, 1e-9);
    EXPECT_NEAR(ripples()[0]->alpha(), 11.0 / 12, 1e-9);
    // By now the ripples have been seen, so the new tap takes over the first one and starts it
    // afresh.
    game.host().tap({400, 500});
    EXPECT_EQ(ripples()[0]->x(), 400);
    game.frames(12);
    EXPECT_EQ(ripples().size(), 10U);
    // The nine old ripples vanish together in this frame and leave the reused one.
    game.frames();
    EXPECT_EQ(ripples().size(), 1U);
}

TEST_F(Screen, ARippleKeepsToThePointOfTheStageThatWasPressedWhileTheViewScrolls) {
    displayArea.width += 640;
    enter(2);
    player.tap("right_btn");
    const double pressedAt = stage().x();
    game.host().tap({300, 500});
    game.frames(12);
    ASSERT_EQ(stage().x(), -640);
    ASSERT_EQ(ripples().size(), 1U);
    // The pressed point of the stage is 300 - pressedAt, and the scroll then carries it by -640.
    // With pressedAt at -640/3 the ripple ends near -126.7.
    EXPECT_DOUBLE_EQ(ripples()[0]->x(), 300 - 640 - pressedAt);
    EXPECT_EQ(ripples()[0]->y(), 500);
}

TEST_F(Screen, EachStageGetsItsOwnHeaderHintAndCamera) {
    // Episodes count from 1 and stages from 0, except that stage 30 is named as the finale. Stage
    // 27 hides its header, yet the texts in it are still filled in.
    const struct {
        int stageNo;
        const char* episode;
        int menuLook;
        bool header;
        bool quickHint;
        bool camera;
    } cases[] = {
        {0, "第１话", 1, true, false, false},    {9, "第１０话", 1, true, true, false},
        {16, "第１７话", 1, true, true, true},   {17, "第１８话", 2, true, true, false},
        {27, "第２８话", 1, false, true, false}, {30, "最终话", 1, true, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.stageNo);
        enter(expected.stageNo);
        const Clip& header = scene().clip("header_mc");
        EXPECT_EQ(header.y(), 0);
        EXPECT_EQ(header.text("situationNo_text").text(), expected.episode);
        EXPECT_EQ(header.text("situationName_text").text(), services().pro.getSituationName(expected.stageNo));
        EXPECT_EQ(header.clip("menu_btn").currentFrame(), expected.menuLook);
        EXPECT_EQ(header.showing(), expected.header);
        EXPECT_EQ(part("quickhint_panel").showing(), expected.quickHint);
        EXPECT_EQ(part("camera_btn").showing(), expected.camera);
    }
}

TEST_F(Screen, AHeaderClosedWhileItSlidesInStillLeaves) {
    game.enterStage(2);
    game.frames(2);
    // Two frames in, the header is still arriving; the closing must win over the rest of that
    // slide.
    util().closeHeader();
    game.frames(20);
    EXPECT_LT(part("header_mc").globalBounds().bottom(), 0);
}

TEST_F(Screen, TheSoundSwitchMutesAndIsSaved) {
    enter(2);
    // Muted music keeps sounding at volume 0. The list must not be empty, as front() has no
    // meaning then.
    const auto musicVolume = [&] { return game.host().audio.sounding().front().volume; };
    player.tap("sound_btn");
    EXPECT_EQ(musicVolume(), 0);
    player.tap("sound_btn");
    EXPECT_GT(musicVolume(), 0);
    // The third tap leaves the sound off, which is the state the restart has to find.
    player.tap("sound_btn");

    restart();
    enter(2);
    EXPECT_EQ(scene().clip("header_mc.sound_btn").currentLabel(), "FRAME_OFF");
}

TEST_F(Screen, TheQuickHintSlidesInEightFramesAndAPressOnTheStageClosesIt) {
    enter(1);
    const auto& hint = scene().get<QuickhintPanel>("quickhint_panel");
    const double closedX = hint.x();
    EXPECT_THAT(hint.text("_text").text(), testing::HasSubstr("<font color= '#FF7251'>「消しゴム」</font>"));

    player.tap("quickhint_panel");
    // A press on the stage while the panel is still opening does not close it.
    player.tap(kOnStage);
    game.frames(5);
    EXPECT_EQ(hint.stat(), QuickhintPanel::STAT_OPENING);
    game.frames();
    // DEFX_CLOSED is the distance from the open to the closed place.
    EXPECT_EQ(hint.x(), closedX - QuickhintPanel::DEFX_CLOSED);

    player.tap(Point{320, 500});
    game.frames(7);
    EXPECT_EQ(hint.x(), closedX);
    // Opening made the one sound; closing by the stage is silent.
    EXPECT_EQ(timesPlayed("SYSTEM_BUTTON"), 1);
}

class EveryShape : public Screen, public testing::WithParamInterface<Size> {
protected:
    EveryShape() : Screen({.screen = GetParam()}) {}
};

TEST_P(EveryShape, TheControlsAreInReachAndLeaveTheStageAndTheBannerFree) {
    // Wide enough on both sides for both arrows to appear.
    displayArea = Rect::fromEdges(-760, -75, 1400, 1195);
    enter(2);
    give({1, 2, 3, 4, 5});
    for (const char* control : {"hint_btn", "sound_btn", "menu_btn", "left_btn", "right_btn", "icon0", "icon4"}) {
        // Asks what a touch at the control's centre would hit, which fails if anything else lies
        // over it.
        EXPECT_TRUE(game.runtime().pointer().targetAt(part(control).globalBounds().center()).isInside(part(control)))
            << control;
    }
    EXPECT_TRUE(player.sight().pointOn(part("quickhint_panel")));

    const Rect screen = player.sight().area();
    // Probes three lines across the screen, a point every 8 units. Each must hit the stage or
    // something outside the scene; an invisible edge of a control reaching into them would fail.
    for (const double y : {130.0, 897.0, screen.bottom() - 94}) {
        for (double x = screen.x + 1; x < screen.right(); x += 8) {
            const Node& target = game.runtime().pointer().targetAt({x, y});
            EXPECT_TRUE(target.isInside(stage()) || !target.isInside(scene())) << target.path() << " at y = " << y;
        }
    }
}

TEST_P(EveryShape, NoTouchPassesAPopUp) {
    // Each opener runs after a fresh enter(29), and util() is looked up at that time, so it
    // reaches the current play.
    const std::function<void()> openers[] = {
        [&] { util().openMenu(); }, [&] { util().registGetItem(1); }, [&] { player.tap("camera_btn"); },
        [&] { util().gameover(); }, [&] { util().clear(); },          [&] { player.tap("hint_btn"); },
    };
    for (const auto& open : openers) {
        enter(29);
        const Rect screen = player.sight().area().grown(-2);
        open();
        game.waitUntil([&] { return player.sight().popUp(); }, "a pop-up");
        SCOPED_TRACE(frontPopUp());
        // Starts as soon as the pop-up exists, so touches near both edges are tried while it is
        // still opening.
        for (int frame = 0; frame < 20; ++frame) {
            game.host().tap({screen.x, 500});
            player.tap(Point{screen.right(), screen.bottom() - 100});
        }
        EXPECT_EQ(stage().taps, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Play, EveryShape, testing::Values(Size{640, 1120}, Size{640, 1270}, Size{880, 1120}),
                         [](const auto& shape) {
                             // Joined by a letter because test names may hold only letters, digits
                             // and underscores.
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

}  // namespace
}  // namespace trm
