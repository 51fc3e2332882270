/*
 * Gives milliseconds since the clock was made, which never run backwards, and the system's time,
 * which can jump when it is set.
 */
#pragma once

#include <chrono>

#include "runtime/ports/clock.h"

namespace trm {

class SystemClock final : public Clock {
public:
    std::int64_t now() const override { return milliseconds(std::chrono::steady_clock::now() - launch_); }
    std::int64_t wallTime() const override { return milliseconds(std::chrono::system_clock::now().time_since_epoch()); }

private:
    static std::int64_t milliseconds(std::chrono::nanoseconds time) {
        // Rounds down below zero too: half a millisecond before the start is -1, not 0.
        return std::chrono::floor<std::chrono::milliseconds>(time).count();
    }

    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
};

}  // namespace trm
