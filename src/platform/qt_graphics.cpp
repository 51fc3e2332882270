#include "platform/qt_graphics.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>
#include <chrono>
#include <future>

#include "platform/qt_convert.h"
#include "platform/raster_cache.h"
#include "platform/vector_painter.h"

namespace trm {
namespace {

/// Of a figure that would cover more pixels than this, only what is in sight gets a raster.
constexpr double kMaxRasterPixels = 10e6;

/// Once a frame has rasterised so many pixels, what can be stretched instead is made sharp in a later one.
constexpr double kBusyFramePixels = 100e3;

/// A drawing that has taken longer leaves nothing to a preparing canvas. Real time, not the game's: it decides only
/// which rasters exist early, and never what happens.
constexpr std::chrono::milliseconds kLightDrawing{5};

Matrix linearPart(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, 0, 0};
}

double scaleOf(const Matrix& matrix) {
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

QPoint wholePixel(const Matrix& matrix) {
    return {int(std::floor(matrix.tx + 0.5)), int(std::floor(matrix.ty + 0.5))};
}

std::uint64_t rasterKey(const Figure& figure, const Matrix& matrix) {
    Hash hash(figure.key());
    for (const double factor : {matrix.a, matrix.b, matrix.c, matrix.d}) hash.add(factor, 1024);
    return hash.value();
}

/// The pixels of `limit` whose centres lie in a closed, convex outline. QRegion's own constructor, which takes any
/// polygon, needs milliseconds for one as tall as the screen.
QRegion stripsOf(const QPolygonF& outline, const QRect& limit) {
    std::vector<QRect> strips;
    for (int y = limit.top(); y <= limit.bottom(); ++y) {
        double left = limit.right() + 1;
        double right = limit.left();
        for (qsizetype i = 1; i < outline.size(); ++i) {
            const QLineF edge(outline[i - 1], outline[i]);
            if ((edge.y1() < y + 0.5) == (edge.y2() < y + 0.5)) continue;
            const double x = edge.pointAt((y + 0.5 - edge.y1()) / edge.dy()).x();
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const QRect row(QPoint(std::max(qRound(left), limit.left()), y),
                        QPoint(std::min(qRound(right) - 1, limit.right()), y));
        if (row.isEmpty()) continue;
        if (!strips.empty() && strips.back().bottomLeft() == row.topLeft() - QPoint(0, 1) &&
            strips.back().width() == row.width()) {
            strips.back().setBottom(y);
        } else {
            strips.push_back(row);
        }
    }
    QRegion region;
    region.setRects(strips.data(), int(strips.size()));
    return region;
}

class QtCanvas final : public Canvas {
public:
    /// Adds the pixels of the rasters that it makes to `made`.
    QtCanvas(Picture& picture, RasterCache* rasters, Scratch& scratch, double& made)
        : image_(imageOn(picture)), painter_(&image_), rasters_(rasters), scratch_(scratch), made_(made) {}

    /// Shows nothing, and only makes rasters, up to about `pixels` of them.
    QtCanvas(Size size, RasterCache& rasters, Scratch& scratch, double& made, double pixels)
        : image_(1, 1, QImage::Format_ARGB32_Premultiplied),
          painter_(&image_),
          rasters_(&rasters),
          scratch_(scratch),
          made_(made),
          area_(0, 0, size.width, size.height),
          preparing_(pixels),
          clips_{area_} {}

    bool exhausted() const override { return preparing_ && *preparing_ <= 0; }

    void draw(const Figure& figure, const Paint& paint) override {
        const Rect covered = paint.matrix.map(figure.bounds());
        // What is out of sight now, a closed pop-up or another screen of the scene, is what is to be made ready.
        if (preparing_) return makeReady(figure, paint, covered);
        if (covered.empty() || !toQt(covered).intersects(visible())) return;
        if (!rasters_) return drawVectors(figure, paint);

        const std::uint64_t key = rasterKey(figure, paint.matrix);
        if (const Raster* exact = rasters_->find(key)) return blit(*exact, paint);
        const bool huge = covered.width * covered.height > kMaxRasterPixels;
        if (paint.passing && !huge) return drawOnce(figure, paint);

        // In the middle of a turn or a zoom a figure is never seen twice alike, and an older raster will do.
        if (const Raster* older = rasters_->latestOf(figure.key())) {
            const double zoom = scaleOf(paint.matrix) / scaleOf(older->linear);
            const bool canWait = !rasters_->askedBefore(key) || rasterised_ > kBusyFramePixels;
            if (huge || (canWait && zoom > 0.4 && zoom < 1.35)) return stretch(*older, paint);
        }
        if (huge) return drawPartInSight(figure, key, paint);
        rasterised_ += covered.width * covered.height;
        made_ += covered.width * covered.height;
        rasters_->setLatest(figure.key(), key);
        blit(rasters_->make(key, figure, linearPart(paint.matrix), scratch_), paint);
    }

    void draw(const Picture& picture, const Paint& paint) override {
        if (preparing_) return;
        Matrix matrix = paint.matrix * picture.unitsToPixels().inverted().value_or(Matrix{});
        const Rect covered = matrix.map(Rect{0, 0, 1.0 * picture.size().width, 1.0 * picture.size().height});
        if (covered.empty() || !toQt(covered).intersects(visible())) return;
        QImage image = imageOf(picture);
        if (matrix.b == 0 && matrix.c == 0 && std::abs(matrix.a - 1) < 1e-3 && std::abs(matrix.d - 1) < 1e-3) {
            matrix = Matrix::translation({1.0 * wholePixel(matrix).x(), 1.0 * wholePixel(matrix).y()});
        } else if (const double zoom = scaleOf(matrix); zoom < 0.45) {
            // The painter samples four pixels at most, which frays lines in so small a copy.
            const QSize small = (QSizeF(image.size()) * zoom).toSize().expandedTo({1, 1});
            matrix =
                matrix * Matrix::scaling(1.0 * image.width() / small.width(), 1.0 * image.height() / small.height());
            image = image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        put(paint.color.recolors() ? recolored(image, paint.color) : image, toQt(matrix), paint);
    }

    void fill(const Rect& rect, Color color, const Paint& paint) override {
        if (preparing_) return;
        const QColor mapped = toQt(paint.color.map(color));
        if (upright(paint.matrix)) {
            for (const QRect& strip : clips_.back() & pixelsOf(rect, paint.matrix)) {
                blendColor(image_, strip, qPremultiply(mapped.rgba()));
            }
            return;
        }
        prepare(toQt(paint.matrix), 1);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.fillRect(toQt(rect), mapped);
    }

    void pushClip(const Rect& rect, double cornerRadius, const Matrix& matrix) override {
        QRegion shape = pixelsOf(rect, matrix);
        if (!upright(matrix) || cornerRadius > 0) {
            QPainterPath outline;
            outline.addRoundedRect(toQt(rect), cornerRadius, cornerRadius);
            shape = stripsOf(outline.toFillPolygon(toQt(matrix)), shape.boundingRect());
        }
        clips_.push_back(clips_.back() & shape);
        painter_.save();
        prepare({}, 1);
        painter_.setClipRegion(clips_.back());
    }

    void popClip() override {
        clips_.pop_back();
        painter_.restore();
    }

private:
    static bool upright(const Matrix& matrix) { return matrix.b == 0 && matrix.c == 0; }
    QRect visible() const { return clips_.back().boundingRect(); }

    QRect pixelsOf(const Rect& rect, const Matrix& matrix) const {
        const Rect area =
            matrix.map(rect).intersected({1.0 * area_.x(), 1.0 * area_.y(), 1.0 * area_.width(), 1.0 * area_.height()});
        return {QPoint(qRound(area.x), qRound(area.y)), QPoint(qRound(area.right()) - 1, qRound(area.bottom()) - 1)};
    }

    void prepare(const QTransform& transform, double opacity) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setTransform(transform);
        painter_.setOpacity(opacity);
    }

    void put(const QImage& image, const QTransform& transform, const Paint& paint) {
        prepare(transform, paint.color.alphaMultiplier);
        // While it smooths, Qt hands even a plain copy to its threads in strips, which triples the work.
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, transform.isScaling() || transform.isRotating());
        painter_.drawImage(0, 0, image);
    }

    void blit(const Raster& raster, const Paint& paint) {
        const QPoint corner = wholePixel(paint.matrix) + raster.offset;
        for (const QRect& strip : clips_.back()) raster.image.blendOnto(image_, corner, strip, paint.color);
    }

    void stretch(const Raster& raster, const Paint& paint) {
        const Matrix matrix = paint.matrix * raster.linear.inverted().value_or(Matrix{}) *
                              Matrix::translation({1.0 * raster.offset.x(), 1.0 * raster.offset.y()});
        const QRect seen = toQt(matrix).inverted().mapRect(visible()).adjusted(-2, -2, 2, 2);
        putPart(raster, seen, matrix, paint);
    }

    /// Through the painter, which needs plain pixels. `matrix` takes the raster's pixels to the canvas's.
    void putPart(const Raster& raster, QRect part, const Matrix& matrix, const Paint& paint) {
        part &= QRect({}, raster.image.size());
        QImage pixels = scratch_.blank(part.size());
        ColorTransform opaque = paint.color;
        opaque.alphaMultiplier = 1;
        raster.image.blendOnto(pixels, -part.topLeft(), pixels.rect(), opaque);
        put(pixels, toQt(matrix * Matrix::translation({1.0 * part.x(), 1.0 * part.y()})), paint);
    }

    void drawPartInSight(const Figure& figure, std::uint64_t key, const Paint& paint) {
        const QRect seen = visible().translated(-wholePixel(paint.matrix));
        Hash hash(key);
        for (const int edge : {seen.left(), seen.top(), seen.right(), seen.bottom()}) hash.add(std::uint64_t(edge));
        const Raster* part = rasters_->find(hash.value());
        if (!part) part = &rasters_->keep(hash.value(), Raster::of(figure, linearPart(paint.matrix), scratch_, seen));
        blit(*part, paint);
    }

    void makeReady(const Figure& figure, const Paint& paint, const Rect& covered) {
        const std::uint64_t key = rasterKey(figure, paint.matrix);
        if (exhausted() || covered.empty() || covered.width * covered.height > kMaxRasterPixels) return;
        if (rasters_->find(key)) return;
        *preparing_ -= rasters_->prepare(key, figure, linearPart(paint.matrix), scratch_, *preparing_);
        // The rest of a figure comes first in the next share.
        if (!rasters_->find(key)) *preparing_ = 0;
    }

    /// Without keeping a raster, on the pixel where a raster would lie.
    void drawOnce(const Figure& figure, const Paint& paint) {
        Paint onPixel = paint;
        onPixel.matrix.tx = wholePixel(paint.matrix).x();
        onPixel.matrix.ty = wholePixel(paint.matrix).y();
        drawVectors(figure, onPixel, onlyRectangle());
    }

    /// The clip in force, when it is a plain rectangle.
    std::optional<QRect> onlyRectangle() const {
        if (clips_.back().rectCount() != 1) return {};
        return clips_.back().boundingRect();
    }

    /// `rectangle` as paintFigure() takes it.
    void drawVectors(const Figure& figure, const Paint& paint, const std::optional<QRect>& rectangle = {}) {
        if (paint.color == ColorTransform{}) {
            prepare(toQt(paint.matrix), 1);
            return paintFigure(painter_, figure, rectangle);
        }
        const QRect seen = visible().translated(-wholePixel(paint.matrix));
        blit(Raster::of(figure, linearPart(paint.matrix), scratch_, seen), paint);
    }

    QImage image_;
    QPainter painter_;
    RasterCache* rasters_;
    Scratch& scratch_;
    double& made_;
    double rasterised_ = 0;
    /// All that it draws on, in pixels.
    QRect area_{image_.rect()};
    /// Of a canvas that only makes rasters: how many pixels it may still make.
    std::optional<double> preparing_;
    /// The pixels that each clip in force leaves. A slanted or rounded one is a stack of thin strips.
    std::vector<QRegion> clips_{area_};
};

}  // namespace

QtGraphics::QtGraphics(bool cached)
    : cached_(cached), rasters_(std::make_unique<RasterCache>()), scratch_(std::make_unique<Scratch>()) {}

QtGraphics::~QtGraphics() = default;

std::shared_ptr<const Drawing> QtGraphics::parseDrawing(const SvgSource& svg) {
    return parseSvg(svg);
}

TextExtent QtGraphics::measure(const TextBlock& text) {
    return measureText(text);
}

bool QtGraphics::hits(const Figure& figure, Point point) {
    const Rect& bounds = figure.bounds();
    if (!bounds.contains(point)) return false;
    // A mask of its own, so that what is hit does not depend on the screen or on what was drawn.
    const Matrix scale = Matrix::scaling(std::min(1.0, 400 / std::sqrt(bounds.width * bounds.height)));
    const std::uint64_t key = ~figure.key();
    const Raster* mask = rasters_->find(key);
    if (!mask) mask = &rasters_->keep(key, Raster::of(figure, scale, *scratch_));
    const Point at = scale.map(point);
    const QPoint pixel = QPoint(int(std::floor(at.x)), int(std::floor(at.y))) - mask->offset;
    return mask->image.hasInk(pixel);
}

std::unique_ptr<Canvas> QtGraphics::canvasOn(Picture& picture, bool passing) {
    return std::make_unique<QtCanvas>(picture, cached_ && !passing ? rasters_.get() : nullptr, *scratch_, made_);
}

// What was made in the frame anyway counts against the share, and a frame that is dear already gets none.
std::unique_ptr<Canvas> QtGraphics::preparingCanvas(Size size, double pixels) {
    if (!cached_) return nullptr;
    const bool light = Stopwatch::now() - drawingBegan_ < kLightDrawing;
    const double share = light ? pixels - made_ : 0;
    made_ = 0;
    return std::make_unique<QtCanvas>(size, *rasters_, *scratch_, made_, share);
}

// Qt 6.4 deals every translucent shape out to its thread pool in strips of 64 lines. For shapes of our size the handing
// over costs more than the work, and doubles the time of a busy frame. Only on the pool's own threads does it refrain.
void QtGraphics::runDrawing(const std::function<void()>& job) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    if (pool.contains(QThread::currentThread())) return job();
    drawingBegan_ = Stopwatch::now();
    // Always the same thread, since each has fonts of its own.
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(-1);
    const auto task = std::make_shared<std::packaged_task<void()>>(job);
    auto done = task->get_future();
    pool.start([task] { (*task)(); });
    done.get();
}

std::vector<std::uint8_t> QtGraphics::encodePng(const Picture& picture) {
    QBuffer png;
    imageOf(picture).save(&png, "PNG");
    return {png.data().begin(), png.data().end()};
}

bool savePng(const Picture& picture, const std::filesystem::path& file) {
    return imageOf(picture).save(QString::fromStdString(file.string()), "PNG", 80);
}

}  // namespace trm
