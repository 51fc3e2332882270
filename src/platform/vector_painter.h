#pragma once

#include <QRect>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "runtime/ports/graphics.h"

class QPainter;

namespace trm {

class AreaFill;

/// Null when the source is not valid.
std::shared_ptr<const Drawing> parseSvg(const SvgSource& svg);
TextExtent measureText(const TextBlock& text);
/// Draws a figure from its vectors, under the painter's transform, filling what it can itself with `filler`. `clip` is
/// the rectangles of pixels that the painter's clip leaves, if it has one and that is all it leaves.
void paintFigure(QPainter& painter, const Figure& figure, AreaFill& filler, std::span<const QRect> clip = {});
/// How many fills and strokes paintFigure() draws of the figure, when it can draw them all itself, without the
/// painter, under a transform that keeps right angles; else none.
std::optional<std::size_t> plainSteps(const Figure& figure);

}  // namespace trm
