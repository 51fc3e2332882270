/*
 * Checks the order in which a runtime works off clips, frame listeners, posted jobs, timers and
 * events. Callbacks leave words in the scene's log, which a test compares after stepping frames or
 * sleeping; reading the log empties it. Some callbacks destroy their own listener, timer or sender
 * while they run.
 */
#include "scene.h"

namespace trm {
namespace {

TEST(Frame, ClipsAdvanceThenListenersRunInOrderThenWhatTheyPosted) {
    Scene scene("top: {scripts: {2: sound script}}");
    FrameListener second(scene.runtime, [&] { scene.note("second"); });
    FrameListener first(scene.runtime, [&] {
        scene.runtime.scheduler().post([&] { scene.note("posted"); });
        scene.note("first");
    });
    first.subscribe();
    second.subscribe();
    // Subscribing again neither moves a listener to the back nor makes it run twice.
    first.subscribe();
    scene.frames();
    EXPECT_EQ(scene.log(), "script first second posted");
}

TEST(Frame, AListenerAddedInAFrameWaitsAndOneRemovedRunsNoMore) {
    Scene scene("top: {scripts: {2: call subscribe; stop}}");
    FrameListener byScript(scene.runtime, [&] { scene.note("byScript"); });
    FrameListener added(scene.runtime, [&] { scene.note("added"); });
    auto destroyed = std::make_unique<FrameListener>(scene.runtime, [&] { scene.note("destroyed"); });
    std::optional<FrameListener> changer;
    changer.emplace(scene.runtime, [&] {
        added.subscribe();
        destroyed.reset();
        // The callback goes on after destroying its own listener, so the running function has to
        // outlive it.
        changer.reset();
        scene.note("changer");
    });
    scene.top.onCall("subscribe", [&] { byScript.subscribe(); });
    changer->subscribe();
    destroyed->subscribe();

    scene.frames();
    EXPECT_EQ(scene.log(), "changer");
    scene.frames();
    // byScript subscribed while the clips advanced, before any listener ran, yet it waited a frame
    // as well. It comes first because it subscribed first.
    EXPECT_EQ(scene.log(), "byScript added");
}

TEST(Frame, TimersComeInTheOrderInWhichTheyFallDueAndStopWithTheirOwner) {
    Scene scene("top: {}");
    Scheduler& scheduler = scene.runtime.scheduler();
    Timer late(scheduler), early(scheduler), alike(scheduler), replaced(scheduler);
    late.start(30, [&] { scene.note("late"); });
    early.start(10, [&] { scene.note("early"); });
    alike.start(10, [&] { scene.note("alike"); });
    replaced.start(5, [&] { scene.note("never"); });
    // Starting again replaces the earlier order, so 20 counts and not 5.
    replaced.start(20, [&] { scene.note("replaced"); });
    Timer(scheduler).start(1, [&] { scene.note("never"); });
    // The temporary Lifetime ends with this statement, before posted work runs, and the guarded
    // call then does nothing.
    scheduler.post(Lifetime().guard([&] { scene.note("never"); }));

    scene.sleep(29);
    EXPECT_EQ(scene.log(), "early alike replaced");
    EXPECT_TRUE(late.running() && !early.running());
}

TEST(Frame, ARepeatingTimerRunsOnWhileSuspendedAndMayDestroyItself) {
    Scene scene("top: {frames: 100}");
    auto timer = std::make_unique<Timer>(scene.runtime.scheduler());
    timer->repeat(100, [&] {
        if (scene.clock.now() == 300) timer.reset();
        scene.note(std::to_string(scene.clock.now()));
    });
    scene.runtime.setFrameRate(0);
    scene.frames(24);
    EXPECT_EQ(scene.log(), "100 200 300");
    // Timers follow the clock, which 24 frames move on by 1000 even at frame rate 0, while the
    // clip stays on frame 1.
    EXPECT_EQ(scene.clock.now(), 1000);
    EXPECT_EQ(scene.top.currentFrame(), 1);
}

TEST(Frame, AnEventReachesItsOwnListenersAndOneMayDestroyTheSender) {
    Scene scene("top: {}");
    auto sender = std::make_unique<Container>();
    Connections listening;
    listening += sender->on("EVENT_OTHER", [&] { scene.note("other"); });
    listening += sender->on("EVENT_CLOSED", [&] { sender.reset(); });
    // Still runs after the listener before it has destroyed the sender, so the event must remain
    // readable without it.
    listening += sender->on("EVENT_CLOSED", [&](const Event& event) { scene.note(event.type); });
    sender->dispatch("EVENT_CLOSED");
    EXPECT_EQ(scene.log(), "EVENT_CLOSED");
}

}  // namespace
}  // namespace trm
