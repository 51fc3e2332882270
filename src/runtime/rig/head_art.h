#pragma once

#include "runtime/rig/part.h"

namespace trm {

struct HeadView {
    /// From the head's own coordinates, with the origin in its middle, to the person's.
    Matrix matrix;
    double facing = 0;
    double pitch = 0;
    /// The angle, clockwise, to which loose things hang at this moment.
    double trail = 0;
    bool eyesShut = false;
    bool mouthOpen = false;
};

/// Adds the head with its face, hair and all that is worn on it.
void drawHead(const Appearance& look, const Face& face, const HeadView& view, Parts& parts);

}  // namespace trm
