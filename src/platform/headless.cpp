/*
 * Runs the runtime on a clock that moves only through sleep(). A frame turns its share of a second
 * into whole milliseconds, sleeps through them so that due timers run, and then steps the runtime.
 * Nothing is painted until screen() is called.
 */
#include "platform/headless.h"

#include <QGuiApplication>
#include <QLoggingCategory>

namespace trm {

// Members are built in the header's order, which puts the clock before the runtime, and the
// runtime before the audio and ports that take it.
Headless::Headless(const HeadlessOptions& options)
    : random(options.seed),
      graphics(options.cached),
      runtime(graphics, clock, random, options.content, options.screen),
      audio(runtime.scheduler(), options.content / "sounds"),
      device(options.facts, options.storage, options.installation),
      ports(runtime, device, options.standIns),
      surface_({0, 0, 1.0 * options.screen.width, 1.0 * options.screen.height}) {}

void Headless::frames(int count) {
    for (int i = 0; i < count; ++i) {
        carried_ += 1000.0 / (runtime.frameRate() > 0 ? runtime.frameRate() : 24);
        // At 24 frames a second, 41.67 ms become 41, 42 and 42, or 125 for three frames. The tiny
        // addition keeps a sum like 41.9999999 from losing a millisecond.
        const auto whole = std::int64_t(carried_ + 1e-6);
        carried_ -= double(whole);
        sleep(whole);
        if (runtime.frameRate() > 0) runtime.step();
    }
}

void Headless::sleep(std::int64_t milliseconds) {
    const std::int64_t end = clock.now() + milliseconds;
    Scheduler& scheduler = runtime.scheduler();
    const auto nextDue = [&] {
        ports.http.settle(networkPatience);
        return scheduler.nextDue();
    };
    // Asked anew after each run, since a timer may set another that is due before the end.
    for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
        clock.advanceTo(*due);
        scheduler.runDue();
    }
    clock.advanceTo(end);
}

void Headless::tap(Point point) {
    runtime.pointerPress(point);
    runtime.pointerRelease(point);
}

const Picture& Headless::screen() {
    runtime.draw(surface_);
    return surface_;
}

HeadlessQt::HeadlessQt() {
    static char name[] = "terumika";
    static char option[] = "-platform";
    static char offscreen[] = "offscreen";
    // Static, because Qt keeps using the count and the arguments for as long as the application
    // lives.
    static char* arguments[] = {name, option, offscreen, nullptr};
    static int count = 3;
    // Without a desktop session Qt warns of a missing runtime folder, which nothing here uses.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    application_ = std::make_unique<QGuiApplication>(count, arguments);
    QLoggingCategory::setFilterRules({});
}

HeadlessQt::~HeadlessQt() = default;

}  // namespace trm
