#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <span>
#include <vector>

#include "platform/area_fill.h"
#include "runtime/figure.h"

namespace trm {

/// Draws fills and strokes straight into the pixels of the image that a painter paints on, through an AreaFill,
/// wherever that looks as the painter's own drawing would: on plain pixels, with nothing clipped away but what lies
/// outside a rectangle, and under transforms that keep circles round. Elsewhere the caller leaves it to the painter.
class DirectPainter {
public:
    /// `clip` is the rectangles of pixels that the painter's clip leaves, if it has one and that is all it leaves; none
    /// when it has none. `filler` does the filling, and keeps its memory from one fill to the next.
    DirectPainter(QPainter& painter, AreaFill& filler, std::span<const QRect> clip);

    /// Whether a step under this transform, from the painter's user space to its pixels, can be drawn here.
    bool canDraw(const QTransform& transform) const;
    /// While a clip path is in force, nothing can.
    void beginClip() { ++clipPaths_; }
    void endClip() { clipPaths_ = std::max(0, clipPaths_ - 1); }

    void fill(const Path& path, const QTransform& transform, QRgb premultiplied);
    void fill(const QPainterPath& path, const QTransform& transform, QRgb premultiplied);
    /// `stroker` has the pen's shape, in the path's units; it is scaled here.
    void stroke(const QPainterPath& path, const QTransform& transform, QPainterPathStroker& stroker, double width,
                QRgb premultiplied);

private:
    AreaFill& filler_;
    QImage* image_;
    bool plain_ = false;
    std::vector<QRect> clip_;
    int clipPaths_ = 0;
};

}  // namespace trm
