/*
 * Joins the parts of the platform and drives them with one timer. Each turn runs what is due,
 * draws if a frame has passed, and sets the alarm for the next.
 */
#include "platform/window/windowed.h"

#include <random>

namespace trm {

Windowed::Windowed(const WindowedOptions& options)
    : random_(std::random_device()()),
      runtime_(graphics_, clock_, random_, options.content, options.screen.value_or(GameWindow::phoneSize())),
      device_(options.facts, options.storage),
      speaker_(OpenAlSpeaker::open(runtime_.scheduler())),
      audio_(runtime_.scheduler(), options.content / "sounds", speaker_.get()),
      ports_(runtime_, device_, options.standIns) {
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { turn(); });
    listening_ += loop_.rescheduled.connect([this] { setAlarm(); });
    listening_ += window_.inSightChanged.connect([this](bool inSight) { setInSight(inSight); });
    listening_ += window_.closed.connect([this] { device_.exiting(); });
    // Nothing turns until the first alarm is set. It is single-shot, so turn() must set it again
    // each time.
    setAlarm();
}

void Windowed::turn() {
    if (loop_.turn()) window_.present();
    setAlarm();
}

void Windowed::setAlarm() {
    if (const auto next = loop_.nextTurn()) {
        // A turn already overdue waits 0 milliseconds, and one too far off for an int is cut to
        // the longest wait.
        alarm_.start(int(std::clamp<std::int64_t>(*next - clock_.now(), 0, std::numeric_limits<int>::max())));
    } else {
        alarm_.stop();
    }
}

// There may be no speaker, but the device's listeners are told all the same.
void Windowed::setInSight(bool inSight) {
    if (speaker_) speaker_->setPaused(!inSight);
    (inSight ? device_.activated : device_.deactivated)();
}

}  // namespace trm
