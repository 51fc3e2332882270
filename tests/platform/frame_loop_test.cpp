/*
 * Steps a frame loop through faked time and checks how many frames it runs and when it next wants
 * to wake.
 */
#include "platform/window/frame_loop.h"

#include <gmock/gmock.h>

#include "support/test_host.h"

namespace trm {
namespace {

class FrameLoopTest : public testing::Test, public TestHost {
protected:
    /// Sleeps until the loop asks for its turn, and oversleeps by `late` milliseconds.
    bool wake(int late = 0) {
        clock.advanceTo(loop.nextTurn().value() + late);
        return loop.turn();
    }

    FrameLoop loop{runtime};
};

TEST_F(FrameLoopTest, LateWakingAddsUpToNoDrift) {
    while (clock.now() < 3'600'000) wake(random.between(0, 100));
    // An hour at 24 frames a second is 86,400 frames; wakes up to 100 ms late must not lower that.
    EXPECT_NEAR(double(runtime.frameNumber()), double(clock.now()) * 24 / 1000, 1);
}

TEST_F(FrameLoopTest, ALongStallIsNotMadeUpFor) {
    wake(5000);
    EXPECT_EQ(runtime.frameNumber(), 1);
    // A frame lasts 1000 / 24 = 41.67 ms, cut to 41.
    EXPECT_EQ(loop.nextTurn(), clock.now() + 41);
}

TEST_F(FrameLoopTest, AtRateZeroOnlyTimersWakeItAndFramesResumeWithoutABurst) {
    runtime.setFrameRate(0);
    EXPECT_EQ(loop.nextTurn(), std::nullopt);

    std::optional<std::int64_t> alarm;
    const Connection listening = loop.rescheduled.connect([&] { alarm = loop.nextTurn(); });
    Timer timer(runtime.scheduler());
    timer.start(120, [&] { runtime.setFrameRate(24); });
    EXPECT_EQ(alarm, 120);

    EXPECT_FALSE(wake());
    // The timer's turn at 120 runs no frame; the first is due 41 ms after the rate returns.
    EXPECT_EQ(alarm, 161);
    EXPECT_TRUE(wake());
    EXPECT_EQ(runtime.frameNumber(), 1);
}

}  // namespace
}  // namespace trm
