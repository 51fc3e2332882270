#pragma once

#include <vector>

#include "runtime/container.h"

namespace trm {

/// Turns the one pointer's presses, moves and releases into events on the display list. Points are in design units.
class PointerRouter {
public:
    /// What hits nothing in `overlay` or in `root` goes to `root` itself.
    PointerRouter(Container& root, Container& overlay) : root_(root), overlay_(overlay) {}

    Point position() const { return position_; }
    bool down() const { return down_; }
    Node& targetAt(Point point) const;

    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// The pointer has left the screen, or its press was taken away: everything under it rolls out.
    void leave();
    /// Notices that a pressed object has hidden, moved or been covered.
    void refresh();

private:
    Ref<Node> arrive(Point point);
    void hover(Node* target);
    void send(PointerType type, Node& target, const std::vector<Ref<Node>>& receivers) const;
    void bubble(PointerType type, const Ref<Node>& target) const;

    Container& root_;
    Container& overlay_;
    Point position_;
    bool down_ = false;
    Ref<Node> pressed_;
    /// The target and its ancestors.
    std::vector<Ref<Node>> hovered_;
};

}  // namespace trm
