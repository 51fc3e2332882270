#pragma once

#include "runtime/geometry.h"
#include "runtime/lifetime.h"

namespace trm {

class Node;

/// All but the two rolls bubble from the target up to the root. A click follows a release on the press's target.
enum class PointerType { press, release, click, move, rollOver, rollOut };

/// May be copied and kept: the target turns null when it is destroyed.
struct PointerEvent {
    PointerType type = PointerType::press;
    /// The innermost object that received the event.
    Ref<Node> target;
    /// In the root's design units.
    Point position;
    /// In the target's own coordinates.
    Point local;
};

}  // namespace trm
