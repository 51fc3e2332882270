#pragma once

#include "runtime/content/description.h"

namespace trm {

/// Makes `placement`, whose channels are already read, the leaf that is described: a drawing, a text, a fill, a region
/// or a person. False when none is described.
bool readLeaf(Description& description, Placement& placement, const Palette& palette);

}  // namespace trm
