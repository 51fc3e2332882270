/*
 * Eases a stage towards a chosen screen. moveTo() only sets the target and hides the arrows;
 * play_loop() does the moving, and on arrival shows the arrows that the lock and the range allow.
 */
#include "play/stage_scroll.h"

#include "shell/services.h"

namespace trm {
namespace {

constexpr int kScreenWidth = Services::stageWidth;

}  // namespace

// left_ and right_ must stay declared before minNo_ and maxNo_, which are computed from them. A
// display area from x = -120 to 1400 gives 0 and 1280, hence screens 0 and 1.
StageScroll::StageScroll(Node& stage, const Rect& displayArea, Node& leftArrow, Node& rightArrow)
    : stage_(stage),
      leftArrow_(leftArrow),
      rightArrow_(rightArrow),
      left_(displayArea.x + DISPLAY_MERGIN_WIDTH),
      right_(displayArea.right() - DISPLAY_MERGIN_WIDTH),
      minNo_(int(std::ceil(left_ / kScreenWidth))),
      maxNo_(int(std::floor(right_ / kScreenWidth)) - 1) {
    showArrows(true);
}

void StageScroll::moveTo(int no) {
    if (no < minNo_ || no > maxNo_) return;
    no_ = no;
    // The outermost screens lie flush with the picture's edges.
    targetX_ = -int(no == minNo_ ? left_ : no == maxNo_ ? right_ - kScreenWidth : no * kScreenWidth);
    showArrows(false);
}

void StageScroll::setLocked(bool locked) {
    locked_ = locked;
    showArrows(true);
}

void StageScroll::play_loop() {
    const double distance = targetX_ - stage_.x();
    // Each step covers a third of the gap, which alone would never close it, so a gap below 6 is
    // closed at once.
    if (std::abs(std::trunc(distance)) > 5) {
        stage_.setX(stage_.x() + distance / 3);
    } else {
        stage_.setX(targetX_);
        showArrows(true);
    }
}

void StageScroll::showArrows(bool wherePossible) {
    leftArrow_.setVisible(wherePossible && !locked_ && no_ > minNo_);
    rightArrow_.setVisible(wherePossible && !locked_ && no_ < maxNo_);
}

}  // namespace trm
