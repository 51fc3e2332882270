/*
 * Keeps tasks in a map sorted by due time and then by serial number, so equal times run in the
 * order of adding. A Timer is a handle on one such task.
 */
#include "runtime/scheduler.h"

namespace trm {

void Scheduler::runDue() {
    while (!tasks_.empty() && tasks_.begin()->first.first <= clock_.now()) {
        // Taken out before it runs, so the task may add or stop others freely.
        const auto task = tasks_.extract(tasks_.begin());
        task.mapped()();
    }
}

std::optional<std::int64_t> Scheduler::nextDue() const {
    if (tasks_.empty()) return std::nullopt;
    return tasks_.begin()->first.first;
}

Scheduler::Ticket Scheduler::add(std::int64_t due, std::function<void()> task) {
    const Ticket ticket{due, serial_++};
    tasks_.emplace(ticket, std::move(task));
    rescheduled();
    return ticket;
}

void Timer::start(std::int64_t milliseconds, std::function<void()> callback) {
    stop();
    ticket_ = scheduler_.add(scheduler_.clock().now() + milliseconds, [this, callback = std::move(callback)] {
        // Cleared first, so that the callback may start the timer again.
        ticket_.reset();
        callback();
    });
}

void Timer::repeat(std::int64_t milliseconds, std::function<void()> callback) {
    // At least 1, since a repeat due at once would keep runDue() looping.
    start(std::max<std::int64_t>(milliseconds, 1), [this, milliseconds, callback = std::move(callback)] {
        repeat(milliseconds, callback);  // first, so that the callback may stop or destroy the timer
        callback();
    });
}

void Timer::stop() {
    if (!ticket_) return;
    // Lives until the function ends, so the ticket is already empty when the callback's captures
    // are destroyed.
    const auto task = scheduler_.tasks_.extract(*ticket_);
    ticket_.reset();
}

}  // namespace trm
