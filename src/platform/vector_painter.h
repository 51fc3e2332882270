#pragma once

#include <memory>
#include <string>

#include "runtime/ports/graphics.h"

class QPainter;

namespace trm {

/// Null when the source is not valid.
std::shared_ptr<const Drawing> parseSvg(const SvgSource& svg);
TextExtent measureText(const TextBlock& text);
/// Draws a figure from its vectors, under the painter's transform.
void paintFigure(QPainter& painter, const Figure& figure);

}  // namespace trm
