#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "runtime/lifetime.h"
#include "runtime/ports/clock.h"
#include "runtime/signal.h"

namespace trm {

/// Everything that happens between frames, in the order in which it falls due and first in, first out.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    const Clock& clock() const { return clock_; }

    /// Runs the task after the current input event, frame or task. Guard it with its owner's Lifetime.
    void post(std::function<void()> task) { add(clock_.now(), std::move(task)); }
    /// Runs all that is due, including what that posts.
    void runDue();
    /// When the next task is due, on the clock.
    std::optional<std::int64_t> nextDue() const;

    /// Tells the host's event loop that nextDue() may have come closer.
    Signal<> rescheduled;

private:
    friend class Timer;
    using Ticket = std::pair<std::int64_t, std::uint64_t>;

    Ticket add(std::int64_t due, std::function<void()> task);

    const Clock& clock_;
    std::map<Ticket, std::function<void()>> tasks_;
    std::uint64_t serial_ = 0;
};

/// A one-shot or repeating call on the millisecond clock. It stops with its owner, and runs on while suspended.
class Timer {
public:
    explicit Timer(Scheduler& scheduler) : scheduler_(scheduler) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Both replace whatever the timer was set to.
    void start(std::int64_t milliseconds, std::function<void()> callback);
    void repeat(std::int64_t milliseconds, std::function<void()> callback);
    void stop();
    bool running() const { return ticket_.has_value(); }

private:
    Scheduler& scheduler_;
    std::optional<Scheduler::Ticket> ticket_;
};

}  // namespace trm
