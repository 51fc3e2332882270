#pragma once

#include "runtime/picture.h"

namespace trm {

/// A dot of a sprite is chosen from a square of this many pixels a side.
constexpr int kSamplesPerDot = 3;

/// The picture in hard square dots, as an old console would show it, at `pixelsPerUnit`. No colours are mixed, and
/// dark lines thinner than a dot stay unbroken.
Picture spriteOf(const Picture& samples, double pixelsPerUnit);

}  // namespace trm
