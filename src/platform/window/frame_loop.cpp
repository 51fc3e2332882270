#include "platform/window/frame_loop.h"

namespace trm {
namespace {

/// Frames up to this many milliseconds late are made up for. After a longer stall the game goes on from where it was,
/// rather than rush through what the player had no chance to see.
constexpr std::int64_t kLongestCatchUp = 150;

}  // namespace

FrameLoop::FrameLoop(Runtime& runtime) : runtime_(runtime), start_(runtime.clock().now()) {
    listening_ += runtime.scheduler().rescheduled.connect([this] { rescheduled(); });
    listening_ += runtime.frameRateChanged.connect([this] {
        countFrom(runtime_.clock().now());
        rescheduled();
    });
}

bool FrameLoop::turn() {
    runtime_.scheduler().runDue();

    const std::int64_t now = runtime_.clock().now();
    bool stepped = false;
    for (auto due = nextFrame(); due && *due <= now; due = nextFrame()) {
        if (now - *due > kLongestCatchUp) {
            countFrom(now);
        } else {
            ++framesSinceStart_;
        }
        runtime_.step();
        stepped = true;
    }
    return stepped;
}

std::optional<std::int64_t> FrameLoop::nextTurn() const {
    const auto frame = nextFrame();
    const auto task = runtime_.scheduler().nextDue();
    if (frame && task) return std::min(frame, task);
    return frame ? frame : task;
}

std::optional<std::int64_t> FrameLoop::nextFrame() const {
    if (runtime_.frameRate() <= 0) return std::nullopt;
    return start_ + (framesSinceStart_ + 1) * 1000 / runtime_.frameRate();
}

void FrameLoop::countFrom(std::int64_t time) {
    start_ = time;
    framesSinceStart_ = 0;
}

}  // namespace trm
