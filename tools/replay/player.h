#pragma once

#include <functional>
#include <string>

#include "replay/headless_game.h"
#include "replay/sight.h"

namespace trm {

/// Plays the game with one finger, through the real hit test. Every touch lets one frame pass.
///
/// What cannot be done throws std::runtime_error. Sight::findAll() tells what a path means.
class Player {
public:
    explicit Player(HeadlessGame& game) : game_(game), sight_(game) {}

    HeadlessGame& game() const { return game_; }
    const Sight& sight() const { return sight_; }

    // In design units.
    void press(Point point);
    void move(Point point);
    void release();
    void tap(Point point);

    /// Waits until a touch can reach the object, scrolling to it if need be, and taps there.
    void tap(const std::string& path);
    /// Taps the centre of the object's bounds now, whatever is there.
    void poke(const std::string& path) { tap(sight_.get(path).globalBounds().center()); }

    // On the play screen.

    /// Waits for the item notice or the photograph, closes it, and waits until it has closed.
    void ok();
    void take(const std::string& path);
    /// Waits until the panel offers the item of that id, and drags it onto the centre of the object's bounds.
    void drop(const std::string& item, const std::string& path);
    /// The same, onto that point of the screen that is shown.
    void drop(const std::string& item, Point point);
    /// Goes to that screen with the arrows, and waits until the stage stands still.
    void scroll(int screen);
    /// Waits until the play's result has opened.
    void finish();

private:
    /// Where the object can be tapped in this frame, to some effect.
    std::optional<Point> aimAt(const Node& node) const;
    /// -1 or 1 when the object lies on a screen of the stage to the left or to the right; else 0.
    int sideOf(const Node& node) const;
    /// Touches the arrow of that side, if there is one to touch. No frame passes.
    void tryArrow(int side);
    /// Where the item can be picked up in this frame.
    std::optional<Point> aimAtSlot(int itemNo) const;
    std::string obstacleTo(const std::string& path) const;
    /// Drags the item from the panel so that it drops on the target, once the side of the stage that holds it is shown.
    void dragItem(const std::string& item, const std::function<int()>& side, const std::function<Point()>& target);

    HeadlessGame& game_;
    Sight sight_;
};

}  // namespace trm
