/*
 * Counts frames with a frame listener and rewrites the readout about once a second.
 */
#include "shell/frame_rate_monitor.h"

#include "runtime/text_field.h"

namespace trm {

FrameRateMonitor::FrameRateMonitor(Runtime& runtime)
    : clock_(runtime.clock()), secondBegan_(clock_.now()), counting_(runtime, [this] { countFrame(); }) {
    emplace<Box>(Rect{0, 0, 120, 40}, Color::rgb(0xffffff));
    readout_ = &emplace<TextField>(runtime.graphics(), Rect{8, 0, 112, 40});
    setTouchable(false);
    counting_.subscribe();
}

void FrameRateMonitor::countFrame() {
    ++frames_;
    // The frame that ends the interval is counted, and the total is not scaled: 25 frames in 1040
    // ms show as "25 fps".
    if (clock_.now() - secondBegan_ < 1000) return;
    readout_->setText(std::to_string(frames_) + " fps");
    secondBegan_ = clock_.now();
    frames_ = 0;
}

}  // namespace trm
