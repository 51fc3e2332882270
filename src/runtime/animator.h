#pragma once

#include <memory>

#include "runtime/node.h"

namespace trm {

struct Placement;

/// The timeline's hand on a node: it makes a placed child and applies the child's keys.
class Animator {
public:
    static std::unique_ptr<Node> make(const Placement& placement, Clip& holder);
    /// Gives a node its placement's properties at frame 1.
    static void dress(Node& node, const Placement& placement);
    /// Applies the keys at `frame` and the wobbles at `age`, leaving alone what code has set.
    static void pose(Node& node, const Placement& placement, int frame, int age);
};

}  // namespace trm
