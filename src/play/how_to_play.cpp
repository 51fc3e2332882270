/*
 * Drives a lesson card through its states, with enter() tying visibility and input to each one.
 * The clip's own call ends the move to the centre, while play_loop() carries out the move to the
 * top.
 */
#include "play/how_to_play.h"

#include <utility>

namespace trm {

HowToPlay::HowToPlay(Runtime& runtime, int lesson, int top)
    : Clip(runtime, "ui/play/how_to_play" + std::to_string(lesson)), top_(top) {
    setName("howToPlay" + std::to_string(lesson));
    onCall("call_endMoveToCenter", [this] {
        // If _up() came first, a late call must not pull the card back to the centre.
        if (stat_ == STAT_MOVE_TO_CENTER) enter(STAT_CENTER);
    });
}

void HowToPlay::_start() {
    if (std::exchange(displayed_, true)) return;
    enter(STAT_MOVE_TO_CENTER);
    start();
    clip("_in.mc").start();
}

void HowToPlay::_up() {
    if (stat_ == STAT_MOVE_TO_CENTER || stat_ == STAT_CENTER) enter(STAT_MOVE_TO_TOP);
}

void HowToPlay::_end() {
    enter(STAT_DEACTIVE);
    stop();
    clip("_in.mc").stop();
}

void HowToPlay::play_loop() {
    if (stat_ != STAT_MOVE_TO_TOP) return;
    Node& card = node("_in");
    Node& haikei = node("haikei");
    const double distance = std::trunc(top_ - card.y());
    if (std::abs(distance) > 5) {
        // Half the remaining way per frame: from 300 to a top of 100, y goes 200, 150, 125. Once
        // the truncated distance is 5 or less, the card snaps into place.
        card.setY(card.y() + distance / 2);
        haikei.setAlpha(std::max(0.0, haikei.alpha() - 0.05));
    } else {
        card.setY(top_);
        haikei.hide();
        enter(STAT_TOP);
    }
}

void HowToPlay::enter(Stat stat) {
    stat_ = stat;
    setVisible(stat != STAT_DEACTIVE);
    setInputEnabled(stat == STAT_CENTER);
}

}  // namespace trm
