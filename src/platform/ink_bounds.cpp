/*
 * Runs the caller's painting on a one-pixel image whose engine unites boxes instead of drawing.
 * Each box is taken after the painter's transform, so the result is in device pixels and may lie
 * far outside the image. Clips are not consulted, and pixmaps add nothing.
 */
#include "platform/ink_bounds.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace trm {
namespace {

/// Draws nothing, and notes where it would have. The base class turns every other shape, and text, into these two.
class BoundsEngine final : public QPaintEngine {
public:
    BoundsEngine() : QPaintEngine(AllFeatures) {}

    QRectF bounds;

private:
    void drawPath(const QPainterPath& path) override {
        const QTransform matrix = painter()->transform();
        const QPen& pen = painter()->pen();
        const QRectF inner = matrix.map(path).boundingRect();
        if (pen.style() == Qt::NoPen) {
            bounds |= inner;
        } else if (pen.joinStyle() == Qt::RoundJoin && pen.capStyle() == Qt::RoundCap) {
            // A round pen reaches equally far all ways, so widening the box is enough and no
            // outline is built. A pen 4 wide under a threefold horizontal scale adds 4 / 2 * 3 = 6
            // on the left and right.
            const double across = pen.widthF() / 2 * std::hypot(matrix.m11(), matrix.m21());
            const double down = pen.widthF() / 2 * std::hypot(matrix.m12(), matrix.m22());
            // An empty path has a null box at the origin, which widening would turn into ink.
            if (!path.isEmpty()) bounds |= inner.adjusted(-across, -down, across, down);
        } else {
            // Other joins and caps need the true outline, made in the path's units and then
            // mapped, so that the pen is transformed too.
            bounds |= matrix.map(QPainterPathStroker(pen).createStroke(path)).boundingRect();
        }
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QList<QPointF>(points, points + count));
        // A polyline stays open, or its stroke would gain an edge from last point to first.
        if (mode != PolylineMode) path.closeSubpath();
        drawPath(path);
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }
};

/// An image in everything but its engine, so that fonts measure as they do when they are drawn.
class BoundsDevice final : public QImage {
public:
    BoundsDevice() : QImage(1, 1, Format_ARGB32_Premultiplied) {}

    QPaintEngine* paintEngine() const override { return &engine; }
    int devType() const override { return QInternal::UnknownDevice; }

    mutable BoundsEngine engine;
};

}  // namespace

QRectF inkBounds(const std::function<void(QPainter&)>& paint) {
    BoundsDevice device;
    QPainter painter(&device);
    paint(painter);
    return device.engine.bounds;
}

}  // namespace trm
