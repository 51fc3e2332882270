#pragma once

#include <cstdint>
#include <optional>

#include "runtime/runtime.h"

namespace trm {

/// Runs a runtime's frames and timers by its clock. Whoever has the event loop sleeps until nextTurn() and calls
/// turn().
///
/// Frames fall due at fixed times from a starting point, so that being woken late adds up to no drift.
class FrameLoop {
public:
    explicit FrameLoop(Runtime& runtime);

    /// Runs what is due. True when a frame has passed, and there is something new to draw.
    bool turn();
    /// On the clock. Nothing while the frame rate is 0 and no timer is set.
    std::optional<std::int64_t> nextTurn() const;

    /// nextTurn() may have come closer.
    Signal<> rescheduled;

private:
    std::optional<std::int64_t> nextFrame() const;
    void countFrom(std::int64_t time);

    Runtime& runtime_;
    std::int64_t start_ = 0;
    std::int64_t framesSinceStart_ = 0;
    Connections listening_;
};

}  // namespace trm
