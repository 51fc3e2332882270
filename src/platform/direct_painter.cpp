/*
 * Draws fills and strokes straight into a painter's image by turning them into polygons for
 * AreaFill. The constructor decides once whether the painter's state allows this, and canDraw()
 * adds the test of each transform; it must hold before fill() or stroke() is called, since these
 * use the image unchecked.
 */
#include "platform/direct_painter.h"

#include <cmath>

#include "platform/qt_convert.h"

namespace trm {
namespace {

/// Curves are cut into lines this close to them, in pixels.
constexpr double kFlatness = 0.2;

/// The path under a transform, as lines.
QPolygonF flattened(const Path& path, const QTransform& transform) {
    // The first point, then three for each curve: two controls and an end. The path must hold at
    // least one point.
    const std::vector<Point>& points = path.points();
    QPolygonF lines;
    lines.reserve(qsizetype(points.size()));
    QPointF start = transform.map(toQt(points[0]));
    lines.append(start);
    for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
        const QPointF c1 = transform.map(toQt(points[i]));
        const QPointF c2 = transform.map(toQt(points[i + 1]));
        const QPointF end = transform.map(toQt(points[i + 2]));
        // Controls that coincide with the ends make a straight line, for which the end point is
        // enough.
        if (points[i] != points[i - 1] || points[i + 1] != points[i + 2]) {
            // Enough lines that none strays further than the flatness from the curve.
            const QPointF bend1 = start - 2 * c1 + c2;
            const QPointF bend2 = c1 - 2 * c2 + end;
            const double bend = std::max(std::hypot(bend1.x(), bend1.y()), std::hypot(bend2.x(), bend2.y()));
            // With n lines the error is at most 0.75 * bend / n². A bend of 30 pixels gives the
            // root of 112.5, so 11 lines. Beyond 100 lines the cap wins over the flatness.
            const int count = std::clamp(int(std::ceil(std::sqrt(0.75 * bend / kFlatness))), 1, 100);
            for (int k = 1; k < count; ++k) {
                const double t = double(k) / count;
                const double u = 1 - t;
                lines.append(u * u * u * start + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * end);
            }
        }
        lines.append(end);
        start = end;
    }
    return lines;
}

double scaleOf(const QTransform& transform) {
    return std::hypot(transform.m11(), transform.m12());
}

}  // namespace

DirectPainter::DirectPainter(QPainter& painter, AreaFill& filler, std::span<const QRect> clip)
    : filler_(filler), image_(dynamic_cast<QImage*>(painter.device())) {
    // The image is written without the painter, so anything the painter would apply itself, such
    // as opacity or another blend mode, rules this out. So does a painter's clip that was not also
    // handed over as rectangles.
    plain_ = image_ && image_->format() == QImage::Format_ARGB32_Premultiplied && image_->isDetached() &&
             painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
             (!clip.empty() || !painter.hasClipping());
    if (!plain_) return;
    clip_.assign(clip.begin(), clip.end());
    if (clip_.empty()) clip_.push_back(image_->rect());
}

// Accepts moves, rotations, mirrorings and even scaling, but no shear: both axes must keep the
// same length and stay at right angles. stroke() relies on this, as it scales its width by one
// factor.
bool DirectPainter::canDraw(const QTransform& t) const {
    const double scaleX = std::hypot(t.m11(), t.m12());
    const double scaleY = std::hypot(t.m21(), t.m22());
    return plain_ && clipPaths_ == 0 && t.isAffine() && scaleX > 0 && std::abs(scaleX - scaleY) < 1e-6 * scaleX &&
           std::abs(t.m11() * t.m21() + t.m12() * t.m22()) < 1e-6 * scaleX * scaleY;
}

void DirectPainter::fill(const Path& path, const QTransform& transform, QRgb premultiplied) {
    filler_.add(flattened(path, transform));
    filler_.fill(*image_, clip_, premultiplied, AreaFill::Rule::evenOdd);
}

void DirectPainter::fill(const QPainterPath& path, const QTransform& transform, QRgb premultiplied) {
    for (const QPolygonF& polygon : path.toSubpathPolygons(transform)) filler_.add(polygon);
    filler_.fill(*image_, clip_, premultiplied,
                 path.fillRule() == Qt::OddEvenFill ? AreaFill::Rule::evenOdd : AreaFill::Rule::nonZero);
}

void DirectPainter::stroke(const QPainterPath& path, const QTransform& transform, QPainterPathStroker& stroker,
                           double width, QRgb premultiplied) {
    // The path is mapped before it is stroked, so the width must be in pixels too: 2 at a scale of
    // 3 becomes 6.
    stroker.setWidth(width * scaleOf(transform));
    stroker.setCurveThreshold(kFlatness);
    for (const QPolygonF& piece : stroker.createStroke(transform.map(path)).toSubpathPolygons()) filler_.add(piece);
    // The pieces of a stroke overlap at joins and crossings, where the even-odd rule would leave
    // holes.
    filler_.fill(*image_, clip_, premultiplied, AreaFill::Rule::nonZero);
}

}  // namespace trm
