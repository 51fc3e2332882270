#pragma once

#include "runtime/clip.h"

namespace trm {

/// A lesson of the opening play. It comes to the centre over a backing; pressed, it moves to the top of the screen and
/// stays there until the player has done what it shows.
class HowToPlay final : public Clip {
public:
    enum Stat { STAT_DEACTIVE, STAT_MOVE_TO_CENTER, STAT_CENTER, STAT_MOVE_TO_TOP, STAT_TOP };

    /// `lesson` is 1 for tapping and 2 for using an item. `top` is the y of the screen's upper edge.
    HowToPlay(Runtime& runtime, int lesson, int top);

    /// Only the first call counts.
    void _start();
    void _up();
    void _end();
    void play_loop();
    Stat stat() const { return stat_; }

private:
    void enter(Stat stat);

    const int top_;
    Stat stat_ = STAT_DEACTIVE;
    bool displayed_ = false;
};

}  // namespace trm
