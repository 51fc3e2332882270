/*
 * Turns SVG source into something that can be painted again and again, by one of two routes. The
 * constructor loads the source into a QSvgRenderer, measures its ink, and paints it once into a
 * recording device. If that yields nothing but shapes, they are kept and replayed, through the
 * DirectPainter where it can draw them and through QPainter otherwise. If the record is spoiled or
 * empty, painting falls back to the renderer.
 */
#include "platform/svg_drawing.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/direct_painter.h"
#include "platform/fonts.h"
#include "platform/ink_bounds.h"

namespace trm {
namespace {

/// Takes down the shapes that a painter draws, with the state they are drawn in. Anything else, an image, text or a
/// clip, spoils the record.
class ShapeRecorder final : public QPaintEngine {
public:
    // Claiming every feature makes QPainter hand over shapes with their state, and not emulate
    // what an engine lacks.
    ShapeRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override {
        // Only what changed is flagged, so the other fields must keep their values from earlier
        // updates.
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform) transform_ = state.transform();
        if (dirty & DirtyBrush) brush_ = state.brush();
        if (dirty & DirtyPen) pen_ = state.pen();
        if (dirty & DirtyOpacity) opacity_ = state.opacity();
        if ((dirty & DirtyClipEnabled) && state.isClipEnabled()) spoiled = true;
        if ((dirty & (DirtyClipPath | DirtyClipRegion)) && state.clipOperation() != Qt::NoClip) spoiled = true;
        if ((dirty & DirtyCompositionMode) && state.compositionMode() != QPainter::CompositionMode_SourceOver) {
            spoiled = true;
        }
    }

    void drawPath(const QPainterPath& path) override { shapes.push_back({path, transform_, brush_, pen_, opacity_}); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode == PolylineMode) {
            // A polyline is open and has no inside, so the current brush is left out of its
            // record.
            shapes.push_back({path, transform_, Qt::NoBrush, pen_, opacity_});
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        drawPath(path);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { spoiled = true; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { spoiled = true; }
    void drawTextItem(const QPointF&, const QTextItem&) override { spoiled = true; }

    std::vector<SvgDrawing::Shape> shapes;
    bool spoiled = false;

private:
    QTransform transform_;
    QBrush brush_;
    QPen pen_;
    double opacity_ = 1;
};

/// A device of one unit that only takes down what is drawn on it.
class RecordingDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &recorder; }
    // Width and height fall to the default of 1, which matches the one unit that paint renders
    // into.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 72;
            case PdmDepth: return 32;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            default: return 1;
        }
    }

    // Mutable because paintEngine is const yet must return an engine that can be changed.
    mutable ShapeRecorder recorder;
};

bool solid(const QBrush& brush) {
    return brush.style() == Qt::SolidPattern;
}

// A cosmetic pen, whose width ignores the transform, does not count, nor does one of zero width.
// As `plain` refuses them too, such shapes go to QPainter.
bool stroked(const QPen& pen) {
    return pen.style() != Qt::NoPen && !pen.isCosmetic() && pen.widthF() > 0;
}

bool plain(const SvgDrawing::Shape& shape) {
    return (shape.brush.style() == Qt::NoBrush || solid(shape.brush)) &&
           (shape.pen.style() == Qt::NoPen || (stroked(shape.pen) && solid(shape.pen.brush())));
}

QRgb premultiplied(QColor color, double opacity) {
    // The opacity must go into the alpha before premultiplying, which scales the colours by it.
    // White at alpha 0.5 and opacity 0.5 ends with all four channels near 64.
    color.setAlphaF(float(color.alphaF() * opacity));
    return qPremultiply(color.rgba());
}

}  // namespace

SvgDrawing::SvgDrawing(const SvgSource& svg) : renderer_(std::make_unique<QSvgRenderer>()), key_(svg.key()) {
    // A view box of one unit, rendered into one unit, leaves the drawing's own coordinates as they are.
    QByteArray document = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                          R"( viewBox="0 0 1 1" font-family=")" +
                          kFontFamily.toUtf8() + "\"><defs>" + svg.defs.c_str() + "</defs>" + svg.body.c_str() +
                          "</svg>";
    // Gives plain links the xlink prefix. The leading space keeps links that already have it from
    // matching, as theirs follows a colon.
    renderer_->load(document.replace(" href=", " xlink:href="));
    const QRectF box = inkBounds([this](QPainter& painter) { paint(painter); });
    bounds_ = {box.x(), box.y(), box.width(), box.height()};
    // An invalid drawing keeps its bounds but records no shapes.
    if (!renderer_->isValid()) return;

    RecordingDevice device;
    {
        // The inner scope ends the painter before its device's shapes are moved away.
        QPainter painter(&device);
        paint(painter);
    }
    // One spoiling element discards the whole record, since replaying the rest would lose part of
    // the picture or its clip.
    if (!device.recorder.spoiled) shapes_ = std::move(device.recorder.shapes);
    // Set only when every shape is plain; a single gradient among them is enough to leave it
    // alone.
    if (!shapes_.empty() && std::ranges::all_of(shapes_, plain)) plainShapes_ = shapes_.size();
}

SvgDrawing::~SvgDrawing() = default;

bool SvgDrawing::valid() const {
    return renderer_->isValid();
}

void SvgDrawing::paint(QPainter& painter) const {
    renderer_->render(&painter, QRectF(0, 0, 1, 1));
}

void SvgDrawing::paint(QPainter& painter, DirectPainter& direct) const {
    if (shapes_.empty()) return paint(painter);
    const QTransform outer = painter.transform();
    const double outerOpacity = painter.opacity();
    for (const Shape& shape : shapes_) {
        // The shape's own transform applies first, then the painter's: a shift by 10 under a scale
        // of 2 puts the origin at 20.
        const QTransform transform = shape.transform * outer;
        const double opacity = shape.opacity * outerOpacity;
        // Decided shape by shape, so a gradient between two flat shapes is still drawn in its
        // place in the order.
        if (direct.canDraw(transform) && plain(shape)) {
            // The fill comes before the stroke, so the outline lies on top.
            if (solid(shape.brush)) direct.fill(shape.path, transform, premultiplied(shape.brush.color(), opacity));
            if (stroked(shape.pen)) {
                QPainterPathStroker stroker(shape.pen);
                direct.stroke(shape.path, transform, stroker, shape.pen.widthF(),
                              premultiplied(shape.pen.color(), opacity));
            }
            continue;
        }
        // Set outright and not combined, since `transform` and `opacity` already include the
        // painter's own.
        painter.setTransform(transform);
        painter.setOpacity(opacity);
        painter.setBrush(shape.brush);
        painter.setPen(shape.pen);
        painter.drawPath(shape.path);
    }
    // Transform and opacity return to the caller's values, while brush and pen end as none,
    // whatever they were before.
    painter.setTransform(outer);
    painter.setOpacity(outerOpacity);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::NoPen);
}

}  // namespace trm
