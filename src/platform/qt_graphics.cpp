#include "platform/qt_graphics.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt_convert.h"
#include "platform/raster_cache.h"
#include "platform/vector_painter.h"

namespace trm {
namespace {

/// A figure that would cover more pixels than this is drawn without a raster of its own.
constexpr double kMaxRasterPixels = 10e6;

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

std::uint64_t recoloredKey(std::uint64_t key, const ColorTransform& color) {
    Hash hash(key);
    for (const double factor : {color.redMultiplier, color.greenMultiplier, color.blueMultiplier})
        hash.add(factor, 256);
    for (const double offset : {color.redOffset, color.greenOffset, color.blueOffset}) hash.add(offset, 1);
    return hash.value();
}

/// Applies all of a colour transform but its alpha.
QImage recolored(QImage image, const ColorTransform& color) {
    const auto fixed = [](double value) { return int(std::lround(value * 256)); };
    const int redTimes = fixed(color.redMultiplier), redPlus = fixed(color.redOffset / 255);
    const int greenTimes = fixed(color.greenMultiplier), greenPlus = fixed(color.greenOffset / 255);
    const int blueTimes = fixed(color.blueMultiplier), bluePlus = fixed(color.blueOffset / 255);
    const auto mapped = [&](QRgb pixel) {
        const int alpha = qAlpha(pixel);
        const auto channel = [alpha](int value, int times, int plus) {
            return std::clamp((value * times + alpha * plus + 128) >> 8, 0, alpha);
        };
        return qRgba(channel(qRed(pixel), redTimes, redPlus), channel(qGreen(pixel), greenTimes, greenPlus),
                     channel(qBlue(pixel), blueTimes, bluePlus), alpha);
    };
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    // Flat colour comes in long runs.
    QRgb from = 0;
    QRgb to = 0;
    for (const QRgb* end = pixel + image.sizeInBytes() / 4; pixel != end; ++pixel) {
        if (*pixel != from) to = mapped(from = *pixel);
        *pixel = to;
    }
    return image;
}

class QtCanvas final : public Canvas {
public:
    QtCanvas(Picture& picture, RasterCache* rasters) : image_(imageOn(picture)), painter_(&image_), rasters_(rasters) {}

    void draw(const Figure& figure, const Paint& paint) override {
        const Rect covered = paint.matrix.map(figure.bounds());
        if (covered.empty() || !toQt(covered).intersects(visible_.back())) return;
        if (!rasters_) return drawVectors(figure, paint);

        const std::uint64_t key = rasterKey(figure, paint.matrix);
        if (const Raster* exact = rasters_->find(key)) return blit(*exact, key, paint);

        // In the middle of a turn or a zoom a figure is never seen twice alike, and an older raster will do.
        const bool huge = covered.width * covered.height > kMaxRasterPixels;
        if (const Raster* older = rasters_->latestOf(figure.key())) {
            const double zoom = scaleOf(paint.matrix) / scaleOf(older->linear);
            if (huge || (!rasters_->askedBefore(key) && zoom > 0.4 && zoom < 1.35)) return stretch(*older, paint);
        }
        if (huge) return drawVectors(figure, paint);
        rasters_->setLatest(figure.key(), key);
        blit(rasters_->keep(key, Raster::of(figure, linearPart(paint.matrix))), key, paint);
    }

    void draw(const Picture& picture, const Paint& paint) override {
        Matrix matrix = paint.matrix * picture.unitsToPixels().inverted().value_or(Matrix{});
        const Rect covered = matrix.map(Rect{0, 0, 1.0 * picture.size().width, 1.0 * picture.size().height});
        if (covered.empty() || !toQt(covered).intersects(visible_.back())) return;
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
        const QColor mapped = toQt(paint.color.map(color));
        prepare({}, 1);
        if (upright(paint.matrix)) return painter_.fillRect(pixelsOf(rect, paint.matrix), mapped);
        prepare(toQt(paint.matrix), 1);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.fillRect(toQt(rect), mapped);
    }

    void pushClip(const Rect& rect, double cornerRadius, const Matrix& matrix) override {
        painter_.save();
        visible_.push_back(visible_.back() & pixelsOf(rect, matrix));
        prepare({}, 1);
        if (upright(matrix) && cornerRadius <= 0) return painter_.setClipRect(visible_.back(), Qt::IntersectClip);
        QPainterPath outline;
        outline.addRoundedRect(toQt(rect), cornerRadius, cornerRadius);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setClipPath(toQt(matrix).map(outline), Qt::IntersectClip);
    }

    void popClip() override {
        visible_.pop_back();
        painter_.restore();
    }

private:
    static bool upright(const Matrix& matrix) { return matrix.b == 0 && matrix.c == 0; }

    QRect pixelsOf(const Rect& rect, const Matrix& matrix) const {
        const Rect area = matrix.map(rect).intersected({0, 0, 1.0 * image_.width(), 1.0 * image_.height()});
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

    void put(const QImage& image, QPoint corner, const Paint& paint) {
        put(image, QTransform::fromTranslate(corner.x(), corner.y()), paint);
    }

    void blit(const Raster& raster, std::uint64_t key, const Paint& paint) {
        const QPoint corner = wholePixel(paint.matrix) + raster.offset;
        if (!paint.color.recolors()) return put(raster.image, corner, paint);
        key = recoloredKey(key, paint.color);
        if (const Raster* kept = rasters_->find(key)) return put(kept->image, corner, paint);
        if (rasters_->askedBefore(key)) {
            Raster made{recolored(raster.image, paint.color), raster.offset, raster.linear};
            return put(rasters_->keep(key, std::move(made)).image, corner, paint);
        }
        const QRect seen = raster.image.rect() & visible_.back().translated(-corner);
        if (!seen.isEmpty()) put(recolored(raster.image.copy(seen), paint.color), corner + seen.topLeft(), paint);
    }

    void stretch(const Raster& raster, const Paint& paint) {
        const Matrix matrix = paint.matrix * raster.linear.inverted().value_or(Matrix{}) *
                              Matrix::translation({1.0 * raster.offset.x(), 1.0 * raster.offset.y()});
        put(paint.color.recolors() ? recolored(raster.image, paint.color) : raster.image, toQt(matrix), paint);
    }

    void drawVectors(const Figure& figure, const Paint& paint) {
        if (paint.color == ColorTransform{}) {
            prepare(toQt(paint.matrix), 1);
            return paintFigure(painter_, figure);
        }
        const QPoint origin = wholePixel(paint.matrix);
        Raster raster = Raster::of(figure, linearPart(paint.matrix), visible_.back().translated(-origin));
        if (paint.color.recolors()) raster.image = recolored(std::move(raster.image), paint.color);
        put(raster.image, origin + raster.offset, paint);
    }

    QImage image_;
    QPainter painter_;
    RasterCache* rasters_;
    /// The pixels that each clip in force leaves, at most.
    std::vector<QRect> visible_{image_.rect()};
};

}  // namespace

QtGraphics::QtGraphics(bool cached) : cached_(cached), rasters_(std::make_unique<RasterCache>()) {}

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
    if (!mask) mask = &rasters_->keep(key, Raster::of(figure, scale));
    const Point at = scale.map(point);
    const QPoint pixel = QPoint(int(std::floor(at.x)), int(std::floor(at.y))) - mask->offset;
    return mask->image.valid(pixel) && qAlpha(mask->image.pixel(pixel)) > 0;
}

std::unique_ptr<Canvas> QtGraphics::canvasOn(Picture& picture, bool passing) {
    return std::make_unique<QtCanvas>(picture, cached_ && !passing ? rasters_.get() : nullptr);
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
