#pragma once

#include "platform/seeded_random.h"
#include "replay/player.h"

namespace trm {

/// Presses and drags at random, mostly on what takes touches, to find what no walkthrough thinks of.
class Monkey {
public:
    /// Its whims follow from the run's seed, and leave the game's own random numbers alone.
    explicit Monkey(Player& player);

    /// Leaves the pointer up. One that `stays` is put back into the present stage whenever it has left it.
    void play(int frames, bool stays = false);
    /// From now on it touches neither the play's header nor any button that opens the menu or the hints, retries or
    /// leads to stage select: so it neither pauses the play nor leaves it.
    void spareHeader() { sparesHeader_ = true; }

private:
    void act();
    bool chance(double share) { return random_.next() < share; }
    Point pointIn(const Rect& area);
    /// A point on one of the nodes that are on the screen, or else anywhere.
    Point pointAmong(std::vector<Node*> nodes);
    Point dragTarget();

    Player& player_;
    const Sight& sight_;
    SeededRandom random_;
    bool sparesHeader_ = false;
};

}  // namespace trm
