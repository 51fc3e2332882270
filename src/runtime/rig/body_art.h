#pragma once

#include "runtime/rig/part.h"
#include "runtime/rig/skeleton.h"

namespace trm {

/// Adds the clothed torso and limbs. `held` is what the right hand, the left and both together hold; any may be null.
void drawBody(const Appearance& look, const Stance& stance, const Skeleton& skeleton,
              const std::array<const Held*, 3>& held, Parts& parts);

}  // namespace trm
