#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/ports/graphics.h"

class QPainter;
class QSvgRenderer;

namespace trm {

class DirectPainter;

/// A drawing made of SVG. What the renderer draws of it is noted once, shape by shape, so that it can be drawn again
/// without the renderer, and its plain fills and strokes without the painter.
class SvgDrawing final : public Drawing {
public:
    explicit SvgDrawing(const SvgSource& svg);
    ~SvgDrawing() override;

    bool valid() const;
    Rect bounds() const override { return bounds_; }
    std::uint64_t key() const override { return key_; }

    /// Under the painter's transform.
    void paint(QPainter& painter) const;
    /// The same, through `direct` wherever it can.
    void paint(QPainter& painter, DirectPainter& direct) const;
    /// How many shapes it has, when `direct` can draw them all under a plain transform; else none.
    std::optional<std::size_t> plainShapes() const { return plainShapes_; }

    /// One shape as the renderer drew it: filled with the brush, then outlined with the pen.
    struct Shape {
        QPainterPath path;
        QTransform transform;
        QBrush brush;
        QPen pen;
        double opacity = 1;
    };

private:
    std::unique_ptr<QSvgRenderer> renderer_;
    Rect bounds_;
    std::uint64_t key_;
    /// Empty when the renderer drew something that is not a shape, such as text.
    std::vector<Shape> shapes_;
    std::optional<std::size_t> plainShapes_;
};

}  // namespace trm
