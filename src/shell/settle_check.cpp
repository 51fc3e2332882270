/*
 * Times windows of frames against a clock: a window whose frames took too long is dropped whole
 * and another opened, until one is quick enough.
 */
#include "shell/settle_check.h"

namespace trm {

void SettleCheck::start(Threshold threshold, int fps) {
    framesNeeded_ = int(fps * threshold.seconds) * threshold.share;
    windowLength_ = 1000 * threshold.seconds;
    settled_ = false;
    openWindow();
}

void SettleCheck::judge() {
    if (frames_ < framesNeeded_) return;
    settled_ = double(clock_.now() - windowStart_) <= windowLength_;
    if (!settled_) openWindow();
}

void SettleCheck::openWindow() {
    windowStart_ = clock_.now();
    frames_ = 0;
}

}  // namespace trm
