#include "framework/frame_counter.h"

namespace trm {

void FrameCounter::_start(int count, std::function<void()> timeup) {
    setCount(count >= 0 ? count : countMax_, std::move(timeup));
    count_ = 0;
    active_ = true;
    pauseFlg_ = false;
}

void FrameCounter::play_loop() {
    if (!active_ || pauseFlg_ || (held_ && held_())) return;
    if (count_ < countMax_) {
        ++count_;
        return;
    }
    active_ = false;
    if (const auto timeup = timeupFunction) timeup();  // a copy, since it may replace itself
}

void FrameCounter::setCount(int count, std::function<void()> timeup) {
    countMax_ = count;
    if (timeup) timeupFunction = std::move(timeup);
}

void FrameCounter::_reset() {
    count_ = countMax_ = 0;
    active_ = false;
}

}  // namespace trm
