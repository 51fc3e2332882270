#pragma once

#include <QRect>
#include <memory>
#include <optional>
#include <string>

#include "runtime/ports/graphics.h"

class QPainter;

namespace trm {

/// Null when the source is not valid.
std::shared_ptr<const Drawing> parseSvg(const SvgSource& svg);
TextExtent measureText(const TextBlock& text);
/// Draws a figure from its vectors, under the painter's transform. `clip` is the rectangle of pixels that the painter's
/// clip leaves, if it has one and that is all it leaves.
void paintFigure(QPainter& painter, const Figure& figure, const std::optional<QRect>& clip = {});

}  // namespace trm
