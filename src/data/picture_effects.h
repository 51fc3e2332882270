#pragma once

#include "runtime/picture.h"

namespace trm {

/// Cuts the picture's corners round, with a smooth edge. The radius is in units.
void roundCorners(Picture& picture, double radius);

/// The picture in faded sepia: the look of what is locked.
Picture faded(Picture picture);

/// Lays a die-cut sticker under what the picture shows: a white rim that bridges narrow gaps and fills holes, and a
/// soft shadow. The picture needs 24 units of room on every side.
void makeSticker(Picture& picture);

}  // namespace trm
