#pragma once

#include "runtime/node.h"

namespace trm {

/// Moves a stage sideways, a screen at a time, and shows each arrow while the player may go that way.
class StageScroll {
public:
    /// What the display area holds beyond its outermost screens, for displays wider than the design area.
    static constexpr int DISPLAY_MERGIN_WIDTH = 120;

    /// `displayArea` is the stage's picture while the stage stands at x = 0, which is where it starts.
    StageScroll(Node& stage, const Rect& displayArea, Node& leftArrow, Node& rightArrow);

    /// The current screen number; during a move, that of the destination.
    int no() const { return no_; }
    int minNo() const { return minNo_; }
    int maxNo() const { return maxNo_; }
    bool moving() const { return stage_.x() != targetX_; }
    /// Refuses a screen outside the range.
    void moveTo(int no);

    /// The lock only concerns the arrows.
    bool locked() const { return locked_; }
    void setLocked(bool locked);

    void play_loop();

private:
    void showArrows(bool wherePossible);

    Node& stage_;
    Node& leftArrow_;
    Node& rightArrow_;
    /// What the design area may show of the stage: the display area without its margins.
    const double left_;
    const double right_;
    const int minNo_;
    const int maxNo_;
    int no_ = 0;
    int targetX_ = 0;
    bool locked_ = false;
};

}  // namespace trm
