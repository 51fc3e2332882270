/*
 * Plays small clips written in YAML and checks which scripts run, in what order, and on which
 * frame a clip ends up. Scripts write words to the log of a `Scene`, and reading the log empties
 * it, so an expected text covers what happened since the last read. A new clip stands on frame 1
 * with that script already run, so n frames of plain play bring it to frame n + 1.
 */
#include <set>

#include "runtime/content/content_error.h"
#include "runtime/leaves.h"
#include "scene.h"

namespace trm {
namespace {

// Children run their first scripts before their holder does. `eager` starts `late`, which is
// listed last, so `late` runs frames 1 and 2 at once, ahead of `inner`. These scripts log by
// `sound` because `Scene` sets the answer to `call note` after `top` is built.
TEST(Timeline, ANewClipHasRunEveryFirstScriptOfItsTree) {
    Scene scene(R"(
top:
  scripts: {1: sound top; middle.inner.show}
  children:
    eager: {scripts: {1: ^late.start}}
    middle: {children: {inner: {scripts: {1: rest; sound inner}}}}
    late: {scripts: {1: rest; sound late, 2: show; sound started}}
)");
    EXPECT_EQ(scene.log(), "late started inner top");
    EXPECT_TRUE(scene.top.node("middle.inner").visible()) << "the holder has the last word";
    const Clip& late = scene.top.clip("late");
    EXPECT_TRUE(late.visible() && late.isPlaying() && !late.inputEnabled());
}

TEST(Timeline, AGoToRunsOnlyItsTargetsScriptAndAtOnce) {
    Scene scene("top: {labels: {MID: 3}, scripts: {1: stop, 2: call note 2, 3: call note 3, 5: stop; call note 5}}");
    Clip& top = scene.top;
    top.gotoAndPlay("MID");
    EXPECT_EQ(scene.log(), "3");
    top.gotoAndStop(3);
    EXPECT_EQ(scene.log(), "");
    EXPECT_FALSE(top.isPlaying());
    // A number past the end leads to the last frame, here 5.
    top.gotoAndPlay(99);
    EXPECT_EQ(scene.log(), "5");
    EXPECT_FALSE(top.isPlaying()) << "the script's stop comes after the go-to's play";
    EXPECT_THROW(top.gotoAndStop("NONE"), ContentError);
}

TEST(Timeline, HoldingARestingClipAtItsRestDoesNotHideItAgain) {
    Scene scene("top: {frames: 9, scripts: {1: rest}}");
    scene.top.show();
    // The clip already stands on frame 1, so `rest` does not run again and undo the `show`.
    scene.top.gotoAndStop(1);
    EXPECT_TRUE(scene.top.visible());
}

// A start puts the clip on frame 2 at once, and the frame in which it happens takes it no further,
// so 3 frames later it is on 5. The starts come from a sibling listed after the clip or before it,
// from a listener, and between two frames.
TEST(Timeline, AStartedClipReachesFrameKAfterKLessTwoFramesWhoeverStartsIt) {
    Scene scene(R"(
pose: {scripts: {1: rest, 2: show, 6: stop}}
top:
  children:
    earlier: pose
    starter: {scripts: {2: stop; ^earlier.start; ^later.start}}
    later: pose
    by_listener: pose
    between: pose
)");
    FrameListener listener(scene.runtime, [&] { scene.top.clip("by_listener").start(); });
    listener.subscribe();
    scene.frames();
    listener.unsubscribe();
    scene.top.clip("between").start();

    scene.frames(3);
    for (const char* name : {"earlier", "later", "by_listener", "between"}) {
        EXPECT_EQ(scene.top.clip(name).currentFrame(), 5) << name;
    }
}

TEST(Timeline, ALoopNeverRestsOnTheFrameThatJumpsAway) {
    Scene scene("top: {scripts: {2: call note 2, 4: loop}}");
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) {
        scene.frames();
        drawn.push_back(scene.top.currentFrame());
    }
    // The step from 3 to 4 runs `loop`, which leads to frame 2 within the same step, so 4 is not
    // seen.
    EXPECT_THAT(drawn, testing::ElementsAre(2, 3, 2, 3, 2));
    EXPECT_EQ(scene.log(), "2 2 2");
}

TEST(Timeline, AClipWrapsToItsFirstScriptUnlessItHasOneFrame) {
    Scene scene(R"(
top:
  children:
    still: {scripts: {1: sound still}}
    pose: {frames: 4, scripts: {1: rest; sound rest, 2: show, 3: sound end}}
)");
    scene.log();
    Clip& pose = scene.top.clip("pose");
    pose.start();
    scene.frames(2);
    EXPECT_TRUE(pose.visible());
    // The first of these frames wraps from 4 to 1, where `rest` hides and stops the clip.
    scene.frames(10);
    EXPECT_EQ(scene.log(), "end rest");
    EXPECT_FALSE(pose.visible() || pose.isPlaying());
}

TEST(Timeline, HiddenDetachedAndAStoppedClipsChildrenPlayOnAndCallBack) {
    Scene scene(R"(
top:
  children:
    hidden: {hidden: true, scripts: {3: stop; call note 1}}
    detached: {scripts: {3: stop; call note 2}}
    stopped: {frames: 9, scripts: {1: stop}, children: {inner: {scripts: {3: stop; call note 3}}}}
    leaving: {scripts: {3: stop; remove; call note 4}}
)");
    // Out of the tree, a clip still plays and its calls still reach the holder it was built under.
    scene.top.node("detached").removeFromParent();
    scene.top.removeFromParent();
    scene.frames(2);
    EXPECT_EQ(scene.log(), "1 2 3 4");
    EXPECT_FALSE(scene.top.find("leaving"));
}

TEST(Timeline, TheNearestHolderThatAnswersACallGetsIt) {
    Scene scene("top: {children: {middle: {children: {inner: {scripts: {2: stop; call note 7; call nobody}}}}}}");
    scene.top.clip("middle").onCall("note", [&](int number) { scene.note("middle" + std::to_string(number)); });
    scene.frames();
    EXPECT_EQ(scene.log(), "middle7");
    EXPECT_TRUE(scene.top.clip("middle.inner").answersCall("note"));
    EXPECT_FALSE(scene.top.clip("middle.inner").answersCall("nobody"));
}

// The handler deletes the tree while one of its scripts is running. Nothing of the tree may run
// after that: not the rest of the script, not a sibling, not the holder.
TEST(Timeline, ACallbackMayDestroyTheTreeThatCalledIt) {
    Scene scene(R"(
top: {}
by_child: {children: {a: {scripts: {2: call die; sound after}}, b: {scripts: {2: sound sibling}}}}
by_newcomer:
  scripts: {2: sound holder}
  children:
    new: {during: 2, scripts: {1: sound new}, children: {a: {scripts: {1: call die}}, b: {scripts: {1: sound b}}}}
)");
    for (const char* name : {"t/by_child", "t/by_newcomer"}) {
        auto doomed = std::make_unique<Clip>(scene.runtime, name);
        doomed->onCall("die", [&] { doomed.reset(); });
        scene.frames(2);
        EXPECT_FALSE(doomed);
        EXPECT_EQ(scene.log(), "") << name;
    }
}

TEST(Timeline, ChildrenKeepWhatCodeSetAndChildrenAddedByCodeStay) {
    Scene scene(R"(
top:
  children:
    thing: {children: {}, at: [0, 0], keys: {1-5: {at: [40, 80], alpha: 0.5, ease: linear}}}
    visitor: {children: {}, during: 3-4}
)");
    Node& thing = scene.top.node("thing");
    Box& added = scene.top.emplace<Box>(Rect{}, Color{});
    thing.setX(7);
    thing.hide();
    // Seven steps from frame 1 of 5 wrap round to frame 3, halfway along the key: y is 40 of 80,
    // and alpha 0.75 between 1 and 0.5. On the way `visitor` leaves and returns, and `added` must
    // stay behind it.
    scene.frames(5 + 2);

    EXPECT_THAT(scene.top.children(), testing::ElementsAre(&thing, &scene.top.node("visitor"), &added));
    EXPECT_EQ(thing.position(), (Point{7, 40})) << "x is the code's now, and y still the timeline's";
    EXPECT_EQ(thing.alpha(), 0.75);
    EXPECT_FALSE(thing.visible());
}

TEST(Timeline, OneNameStandsForDifferentChildrenAndEachIsReadyAtOnce) {
    Scene scene(R"(
top:
  scripts: {1: stop, 2: _in.start}
  children:
    _in:
      - {during: 1, frames: 9, scripts: {5: sound gone}}
      - {during: 2, frames: 20, scripts: {1: rest; sound rested, 2: show}}
      - {during: 3-, frames: 30, frame: 12}
)");
    // The child of frame 2 has run its own `rest` before the holder's script starts it, so the
    // start wins.
    scene.top.gotoAndStop(2);
    EXPECT_EQ(scene.top.clip("_in").totalFrames(), 20);
    EXPECT_EQ(scene.top.clip("_in").currentFrame(), 2);
    scene.top.gotoAndStop(3);
    scene.frames(10);
    EXPECT_EQ(scene.top.clip("_in").currentFrame(), 12);
    EXPECT_EQ(scene.log(), "rested");
    EXPECT_EQ(scene.top.children().size(), 1U);
}

TEST(Timeline, CodeStepsByHandBothWaysAndReadsTheLabel) {
    Scene scene("top: {labels: {B: 2, A: 4}, scripts: {3: call note 3}}");
    // A step beyond either end stays put, and a frame with no label of its own reads the last one
    // before it, so 3 gives `B`. A step also stops the clip, or `scene.frames()` would move it on.
    for (const int step : {-1, 1, 1, 1, 1, -1, -1, -1}) {
        step > 0 ? scene.top.nextFrame() : scene.top.prevFrame();
        scene.note("(" + std::string(scene.top.currentLabel()) + ")");
        scene.frames();
    }
    EXPECT_EQ(scene.log(), "() (B) 3 (B) (A) (A) 3 (B) (B) ()");
}

TEST(Timeline, OnceHoldsUntilFrameOneAndIfWaitsForItsFlag) {
    Scene scene("top: {labels: {END: 5}, scripts: {2: once sound once, 3: if done stop END, 4: loop, 5: sound end}}");
    scene.frames(9);
    EXPECT_EQ(scene.log(), "once");
    // Frame 1 lets `once` sound again, which the loop back to 2 does not.
    scene.top.gotoAndPlay(1);
    scene.top.setFlag("done", true);
    scene.frames(9);
    EXPECT_EQ(scene.log(), "once end");
}

TEST(Timeline, ARandomStartCoversEveryFrameAfterTheFirst) {
    Scene scene("top: {frames: 5, scripts: {1: random}}");
    std::set<int> starts;
    // If the four frames are equally likely, 60 clips miss one about once in eight million runs.
    for (int i = 0; i < 60; ++i) starts.insert(Clip(scene.runtime, "t/top").currentFrame());
    EXPECT_THAT(starts, testing::ElementsAre(2, 3, 4, 5));
}

TEST(Timeline, APauseHoldsTheWholeTreeAndResumesExactlyWhatPlayed) {
    Scene scene(R"(
top:
  scripts: {1: stop}
  children:
    resting: {frames: 9, scripts: {1: stop}, children: {inner: {scripts: {4: stop; sound end}}}}
    swing: {children: {}, wobble: {x: 10, period: 40}}
)");
    scene.frames();
    const double swung = scene.top.node("swing").x();
    ClipPause pause;
    pause.pause(scene.top);
    pause.pause(scene.top);
    scene.frames(10);
    EXPECT_EQ(scene.top.clip("resting.inner").currentFrame(), 2);
    EXPECT_EQ(scene.top.node("swing").x(), swung);

    pause.resume();
    scene.frames(2);
    EXPECT_EQ(scene.log(), "end");
    // `resting` had stopped itself before the pause, so the resume must not set it playing.
    EXPECT_EQ(scene.top.clip("resting").currentFrame(), 1);
    EXPECT_GT(scene.top.node("swing").x(), swung) << "a wobble goes on while its holder is stopped";
}

}  // namespace
}  // namespace trm
