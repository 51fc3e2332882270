/*
 * Each press, move or release first passes through arrive(), which stores the position, finds the
 * target and sends the rolls; only then does the event itself bubble. Listeners may destroy
 * objects at any step, so chains and targets are held as Refs and tested before use.
 */
#include "runtime/pointer_router.h"

#include <ranges>
#include <utility>

namespace trm {
namespace {

// Runs from the innermost object outwards; null gives an empty chain, which is how leave() rolls
// everything out.
std::vector<Ref<Node>> withAncestors(Node* node) {
    std::vector<Ref<Node>> chain;
    for (; node; node = node->parent()) chain.emplace_back(node);
    return chain;
}

bool holds(const std::vector<Ref<Node>>& chain, const Node* node) {
    return std::ranges::find(chain, node, &Ref<Node>::get) != chain.end();
}

}  // namespace

Node& PointerRouter::targetAt(Point point) const {
    // The overlay is asked first and so wins wherever both layers have a target.
    for (Container* layer : {&overlay_, &root_}) {
        const auto local = layer->reach(point);
        if (Node* target = local ? layer->pick(*local) : nullptr) return *target;
    }
    return root_;
}

void PointerRouter::press(Point point) {
    pressed_ = arrive(point);
    down_ = true;
    bubble(PointerType::press, pressed_);
}

void PointerRouter::move(Point point) {
    bubble(PointerType::move, arrive(point));
}

void PointerRouter::release(Point point) {
    const Ref<Node> target = arrive(point);
    // The press is cleared before the release is sent, so its listeners already see the pointer
    // up.
    const Ref<Node> pressed = std::exchange(pressed_, {});
    down_ = false;
    bubble(PointerType::release, target);
    // If a listener destroyed the pressed target, both sides are null and equal, and bubble() then
    // sends nothing.
    if (target.get() == pressed.get()) bubble(PointerType::click, target);
}

void PointerRouter::leave() {
    down_ = false;
    pressed_ = {};
    hover(nullptr);
}

void PointerRouter::refresh() {
    // Only the rolls matter here; no move event is sent.
    if (down_) arrive(position_);
}

Ref<Node> PointerRouter::arrive(Point point) {
    position_ = point;
    Ref<Node> target = targetAt(point);
    hover(target.get());
    return target;
}

void PointerRouter::hover(Node* target) {
    const auto now = withAncestors(target);
    // The new chain is stored before any listener runs. Objects in both chains get no roll: going
    // from one button to another in the same panel leaves the panel alone. Outs run from the
    // inside out, overs from the outside in.
    const auto before = std::exchange(hovered_, now);
    for (const Ref<Node>& node : before) {
        if (node && !holds(now, node.get())) send(PointerType::rollOut, *node, {node});
    }
    for (const Ref<Node>& node : std::views::reverse(now)) {
        if (node && !holds(before, node.get())) send(PointerType::rollOver, *node, {node});
    }
}

void PointerRouter::send(PointerType type, Node& target, const std::vector<Ref<Node>>& receivers) const {
    // Built once, so ancestors also receive the target's local point, even if a listener moves the
    // target meanwhile.
    const PointerEvent event{type, target, position_, target.globalToLocal(position_)};
    for (const Ref<Node>& receiver : receivers) {
        if (receiver) receiver->pointer_(event);
    }
}

void PointerRouter::bubble(PointerType type, const Ref<Node>& target) const {
    // The chain is fixed before the first listener runs, so later changes of parent do not
    // redirect the event.
    if (target) send(type, *target, withAncestors(target.get()));
}

}  // namespace trm
