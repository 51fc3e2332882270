#include "platform/qt_graphics.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>
#include <chrono>
#include <future>
#include <unordered_map>
#include <utility>
#include <variant>

#include "platform/qt_convert.h"
#include "platform/raster_cache.h"
#include "platform/vector_painter.h"
#include "runtime/overloaded.h"

namespace trm {
namespace {

/// Of a figure that would cover more pixels than this, only what is in sight gets a raster.
constexpr double kMaxRasterPixels = 10e6;

/// A figure of so many fills and strokes at most is drawn from its vectors while it turns or grows.
constexpr std::size_t kFewSteps = 16;

/// Once a frame has rasterised so many pixels, what can be stretched instead is made sharp in a later one.
constexpr double kBusyFramePixels = 100e3;

/// A drawing that leaves some of this long, at about the pace that rasters are made, gives the rest to a preparing
/// canvas in its spare time. Real time, not the game's: it decides only which rasters exist early, and never what
/// happens.
constexpr std::chrono::duration<double, std::milli> kLightFrame{8};
constexpr double kPixelsPerMillisecond = 100e3;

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

}  // namespace

/// A picture's pixels, shared with it, and an image of them.
struct Still {
    std::shared_ptr<const std::vector<std::uint32_t>> pixels;
    QImage image;
};

/// What a frame's canvas leaves for the next: the picture as it left it, and a signature and box for each step.
struct FrameNote {
    std::uint64_t stamp = 0;
    /// When a frame was last begun on it.
    std::uint64_t used = 0;
    QSize size;
    std::vector<std::uint64_t> signatures;
    std::vector<QRect> boxes;
    /// The pixels of the pictures that the frame drew, kept by their stamps: a picture that it was given may be gone,
    /// or drawn on, by the time the frame is painted.
    std::unordered_map<std::uint64_t, Still> stills;
};

namespace {

/// What a frame's canvas paints, noted as it is asked, so that the frame can be compared with the one before and
/// painted only where the two differ.
struct FrameStep {
    struct Blit {
        SharedRaster raster;
        QPoint corner;
        ColorTransform color;
    };
    struct Stretch {
        SharedRaster raster;
        Paint paint;
    };
    struct Vectors {
        std::shared_ptr<const Figure> figure;
        Matrix matrix;
    };
    struct Put {
        QImage image;
        QTransform transform;
        Paint paint;
    };
    struct Fill {
        QRect pixels;
        QRgb color;
    };
    struct SlantedFill {
        Rect rect;
        QColor color;
        QTransform transform;
    };
    struct Clip {
        QRegion region;
    };
    struct Unclip {};

    std::variant<Blit, Stretch, Vectors, Put, Fill, SlantedFill, Clip, Unclip> what;
    /// Equal for steps that paint the same pixels in the same place. Clips have none.
    std::uint64_t signature = 0;
    /// The pixels that it may change.
    QRect box;
};

std::uint64_t signatureOf(std::uint64_t seed, const Matrix& matrix, const ColorTransform& color) {
    Hash hash(seed);
    for (const double factor : {matrix.a, matrix.b, matrix.c, matrix.d}) hash.add(factor, 1 << 16);
    hash.add(matrix.tx, 64).add(matrix.ty, 64);
    for (const double part : {color.redMultiplier, color.greenMultiplier, color.blueMultiplier, color.alphaMultiplier,
                              color.redOffset, color.greenOffset, color.blueOffset}) {
        hash.add(part, 1024);
    }
    return hash.value();
}

class QtCanvas final : public Canvas {
public:
    /// Adds the pixels of the rasters that it makes to `made`. `frame` counts the frames begun.
    QtCanvas(Picture& picture, RasterCache* rasters, Scratch& scratch, double& made, std::uint64_t frame)
        : image_(imageOn(picture)), painter_(&image_), rasters_(rasters), scratch_(scratch), made_(made) {
        frame_.number = frame;
    }

    /// Paints, when it is destroyed, only what differs from the frame in `last`, if `continues` that frame.
    QtCanvas(Picture& picture, RasterCache& rasters, Scratch& scratch, double& made, std::uint64_t frame,
             FrameNote& last, bool continues)
        : QtCanvas(picture, &rasters, scratch, made, frame) {
        frame_ = {frame, &last, &picture, continues};
    }

    /// Shows nothing, and only makes rasters, up to about `pixels` of them, and none once it is `until`.
    QtCanvas(Size size, RasterCache& rasters, Scratch& scratch, double& made, double pixels,
             std::optional<std::chrono::steady_clock::time_point> until = {})
        : image_(1, 1, QImage::Format_ARGB32_Premultiplied),
          painter_(&image_),
          rasters_(&rasters),
          scratch_(scratch),
          made_(made),
          area_(0, 0, size.width, size.height),
          preparing_(pixels),
          until_(until),
          clips_{area_} {}

    ~QtCanvas() override {
        if (!frame_.last) return;
        try {
            finishFrame();
        } catch (...) {
            // Out of memory: the next frame is painted whole.
            frame_.last->stamp = 0;
        }
    }

    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    bool exhausted() const override {
        return preparing_ && (*preparing_ <= 0 || (until_ && std::chrono::steady_clock::now() >= *until_));
    }

    // Painting begins only once the frame has been noted.
    const Picture* lastFrame() const override {
        return frame_.last && frame_.continues && !replaying_ ? frame_.picture : nullptr;
    }

    void draw(const Figure& figure, const Paint& paint) override {
        const Rect covered = paint.matrix.map(figure.bounds());
        // What is out of sight now, a closed pop-up or another screen of the scene, is what is to be made ready.
        if (preparing_) return makeReady(figure, paint, covered);
        if (covered.empty() || !toQt(covered).intersects(visible())) return;
        if (!rasters_) return drawVectors(figure, paint);

        const std::uint64_t key = rasterKey(figure, paint.matrix);
        if (SharedRaster exact = rasters_->find(key)) return blit(exact, paint);
        const bool huge = covered.width * covered.height > kMaxRasterPixels;
        if (paint.passing && !huge) return drawOnce(figure, paint);

        // In the middle of a turn or a zoom a figure is never seen twice alike, and an older raster will do.
        if (SharedRaster older = rasters_->latestOf(figure.key())) {
            const double zoom = scaleOf(paint.matrix) / scaleOf(older->linear);
            const bool canWait = !rasters_->askedBefore(key) || rasterised_ > kBusyFramePixels;
            if (huge || (canWait && zoom > 0.4 && zoom < 1.35)) {
                // What turns or grows from one frame to the next is cheaper drawn from a few vectors than stretched.
                const bool again = rasters_->stretchedBefore(figure.key(), frame_.number);
                if (!huge && again && paint.color == ColorTransform{} &&
                    plainSteps(figure).value_or(kFewSteps + 1) <= kFewSteps) {
                    return drawOnce(figure, paint);
                }
                return stretch(older, paint);
            }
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
        const std::uint64_t signature = signatureOf(picture.stamp(), matrix, paint.color);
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
        if (paint.color.recolors()) image = recolored(image, paint.color);
        if (recording()) {
            if (image.constBits() == imageOf(picture).constBits()) {
                auto [still, made] = stills_.try_emplace(picture.stamp());
                if (made) {
                    const auto kept = frame_.last->stills.find(picture.stamp());
                    still->second =
                        kept != frame_.last->stills.end() ? kept->second : Still{picture.sharedPixels(), image};
                }
                image = still->second.image;
            }
            return note({FrameStep::Put{image, toQt(matrix), paint}, signature,
                         toQt(matrix).mapRect(QRectF(image.rect())).toAlignedRect().adjusted(-1, -1, 1, 1)});
        }
        put(image, toQt(matrix), paint);
    }

    void fill(const Rect& rect, Color color, const Paint& paint) override {
        if (preparing_) return;
        const QColor mapped = toQt(paint.color.map(color));
        if (upright(paint.matrix)) {
            const QRect pixels = pixelsOf(rect, paint.matrix);
            const QRgb premultiplied = qPremultiply(mapped.rgba());
            if (recording()) {
                return note({FrameStep::Fill{pixels, premultiplied},
                             Hash(premultiplied)
                                 .add(pixels.x())
                                 .add(pixels.y())
                                 .add(pixels.width())
                                 .add(pixels.height())
                                 .value(),
                             pixels});
            }
            return fillPixels(pixels, premultiplied);
        }
        if (recording()) {
            return note({FrameStep::SlantedFill{rect, mapped, toQt(paint.matrix)},
                         signatureOf(Hash(mapped.rgba())
                                         .add(rect.x, 64)
                                         .add(rect.y, 64)
                                         .add(rect.width, 64)
                                         .add(rect.height, 64)
                                         .value(),
                                     paint.matrix, {}),
                         toQt(paint.matrix.map(rect)).toAlignedRect().adjusted(-1, -1, 1, 1)});
        }
        fillSlanted(rect, mapped, toQt(paint.matrix));
    }

    void pushClip(const Rect& rect, double cornerRadius, const Matrix& matrix) override {
        QRegion shape = pixelsOf(rect, matrix);
        if (!upright(matrix) || cornerRadius > 0) {
            QPainterPath outline;
            outline.addRoundedRect(toQt(rect), cornerRadius, cornerRadius);
            shape = stripsOf(outline.toFillPolygon(toQt(matrix)), shape.boundingRect());
        }
        if (recording()) {
            // What is drawn inside differs from the same drawn outside it.
            clipSignatures_.push_back(signatureOf(Hash(clipSignatures_.back())
                                                      .add(cornerRadius, 64)
                                                      .add(rect.x, 64)
                                                      .add(rect.y, 64)
                                                      .add(rect.width, 64)
                                                      .add(rect.height, 64)
                                                      .value(),
                                                  matrix, {}));
            clips_.push_back(clips_.back() & shape);
            return note({FrameStep::Clip{clips_.back()}, 0, {}});
        }
        pushRegion(clips_.back() & shape);
    }

    void popClip() override {
        if (recording()) {
            clipSignatures_.pop_back();
            clips_.pop_back();
            return note({FrameStep::Unclip{}, 0, {}});
        }
        popRegion();
    }

private:
    struct Frame {
        /// Of the frames begun, this one.
        std::uint64_t number = 0;
        FrameNote* last = nullptr;
        Picture* picture = nullptr;
        /// The picture still shows the last frame.
        bool continues = false;
    };

    static bool upright(const Matrix& matrix) { return matrix.b == 0 && matrix.c == 0; }
    QRect visible() const { return clips_.back().boundingRect(); }
    bool recording() const { return frame_.last && !replaying_; }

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

    void pushRegion(const QRegion& region) {
        clips_.push_back(region);
        painter_.save();
        prepare({}, 1);
        painter_.setClipRegion(clips_.back());
    }

    void popRegion() {
        clips_.pop_back();
        painter_.restore();
    }

    /// Notes a step, in sight, with the clip that it lies in.
    void note(FrameStep step) {
        if (step.signature != 0) {
            step.box &= visible();
            if (step.box.isEmpty()) return;
            step.signature = Hash(step.signature).add(clipSignatures_.back()).add(step.what.index()).value();
        }
        steps_.push_back(std::move(step));
    }

    void fillPixels(const QRect& pixels, QRgb color) {
        for (const QRect& strip : clips_.back() & pixels) blendColor(image_, strip, color);
    }

    void fillSlanted(const Rect& rect, const QColor& color, const QTransform& transform) {
        prepare(transform, 1);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.fillRect(toQt(rect), color);
    }

    void put(const QImage& image, const QTransform& transform, const Paint& paint) {
        // A still of the whole screen, fading, is laid over every frame of a result's opening.
        const QPoint shift(qRound(transform.dx()), qRound(transform.dy()));
        if (transform.type() <= QTransform::TxTranslate && QPointF(shift) == QPointF(transform.dx(), transform.dy()) &&
            image.format() == QImage::Format_ARGB32_Premultiplied) {
            const QRegion& clip = clips_.back();
            return blendImage(image_, image, shift, std::span(clip.begin(), clip.end()), paint.color.alphaMultiplier);
        }
        prepare(transform, paint.color.alphaMultiplier);
        // While it smooths, Qt hands even a plain copy to its threads in strips, which triples the work.
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, transform.isScaling() || transform.isRotating());
        painter_.drawImage(0, 0, image);
    }

    void blit(const SharedRaster& raster, const Paint& paint) {
        const QPoint corner = wholePixel(paint.matrix) + raster->offset;
        if (recording()) {
            // A raster that is not kept is never seen again.
            const std::uint64_t identity = raster->key != 0 ? raster->key : ++unkept_;
            return note({FrameStep::Blit{raster, corner, paint.color},
                         signatureOf(identity, Matrix::translation({1.0 * corner.x(), 1.0 * corner.y()}), paint.color),
                         QRect(corner, raster->image.size())});
        }
        blitAt(*raster, corner, paint.color);
    }

    void blitAt(const Raster& raster, QPoint corner, const ColorTransform& color) {
        const QRegion& clip = clips_.back();
        raster.image.blendOnto(image_, corner, std::span(clip.begin(), clip.end()), color);
    }

    /// `matrix` takes the raster's pixels to the canvas's.
    static Matrix stretching(const Raster& raster, const Paint& paint) {
        return paint.matrix * raster.linear.inverted().value_or(Matrix{}) *
               Matrix::translation({1.0 * raster.offset.x(), 1.0 * raster.offset.y()});
    }

    void stretch(const SharedRaster& raster, const Paint& paint) {
        const Matrix matrix = stretching(*raster, paint);
        if (recording()) {
            const QRect covered = toQt(matrix).mapRect(QRectF(QRect({}, raster->image.size()))).toAlignedRect();
            return note({FrameStep::Stretch{raster, paint}, signatureOf(raster->key, matrix, paint.color),
                         covered.adjusted(-2, -2, 2, 2)});
        }
        const QRect seen = toQt(matrix).inverted().mapRect(visible()).adjusted(-2, -2, 2, 2);
        putPart(*raster, seen, matrix, paint);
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
        SharedRaster part = rasters_->find(hash.value());
        if (!part) part = rasters_->keep(hash.value(), Raster::of(figure, linearPart(paint.matrix), scratch_, seen));
        blit(part, paint);
    }

    void makeReady(const Figure& figure, const Paint& paint, const Rect& covered) {
        const std::uint64_t key = rasterKey(figure, paint.matrix);
        // A limb in motion is drawn from its vectors; nothing of it is kept.
        if (exhausted() || paint.passing || covered.empty() || covered.width * covered.height > kMaxRasterPixels)
            return;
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
        if (recording() && paint.color == ColorTransform{}) {
            return note({FrameStep::Vectors{std::make_shared<const Figure>(figure), onPixel.matrix},
                         signatureOf(figure.key(), onPixel.matrix, {}),
                         toQt(onPixel.matrix.map(figure.bounds()).grown(2)).toAlignedRect()});
        }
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
            return paintFigure(painter_, figure, scratch_.filler(),
                               rectangle ? std::span(&*rectangle, 1) : std::span<const QRect>{});
        }
        const QRect seen = visible().translated(-wholePixel(paint.matrix));
        blit(std::make_shared<const Raster>(Raster::of(figure, linearPart(paint.matrix), scratch_, seen)), paint);
    }

    /// A figure's vectors. Where the clip is a few rectangles the rasteriser draws it itself, once for all of them.
    void paintVectors(const FrameStep::Vectors& step, const QRect& box) {
        const QRegion parts = clips_.back() & box;
        prepare(toQt(step.matrix), 1);
        if (parts.rectCount() > kMostBands) return paintFigure(painter_, *step.figure, scratch_.filler());
        paintFigure(painter_, *step.figure, scratch_.filler(), std::span(parts.begin(), parts.end()));
    }

    /// The pixels where this frame differs from the last, or all when the two cannot be compared.
    QRegion changes() const {
        const FrameNote& last = *frame_.last;
        if (!frame_.continues || last.size != image_.size()) return area_;
        // The n-th step with a signature in this frame is the n-th with it in the last.
        std::vector<std::pair<std::uint64_t, std::uint32_t>> before;
        before.reserve(last.signatures.size());
        for (std::uint32_t i = 0; i < last.signatures.size(); ++i) before.emplace_back(last.signatures[i], i);
        std::ranges::sort(before);
        std::vector<bool> kept(before.size());
        QRegion changed;
        const auto add = [&](QRect box) {
            // On a coarse grid, so that the region stays a few rectangles.
            changed += QRect(QPoint(box.left() & ~kGrid, box.top() & ~kGrid),
                             QPoint(box.right() | kGrid, box.bottom() | kGrid)) &
                       area_;
        };
        std::int64_t previous = -1;
        for (const FrameStep& step : steps_) {
            if (step.signature == 0) continue;
            auto found = std::ranges::lower_bound(before, std::pair{step.signature, std::uint32_t(0)});
            while (found != before.end() && found->first == step.signature && kept[found - before.begin()]) ++found;
            if (found == before.end() || found->first != step.signature) {
                add(step.box);
                continue;
            }
            // Steps that have changed places cover each other the other way round.
            if (found->second < previous) return area_;
            previous = found->second;
            kept[found - before.begin()] = true;
        }
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!kept[i]) add(last.boxes[before[i].second]);
        }
        return changed;
    }

    void finishFrame() {
        const QRegion changed = changes();
        FrameNote& last = *frame_.last;
        last.size = image_.size();
        last.stills = std::move(stills_);
        last.signatures.clear();
        last.boxes.clear();
        for (const FrameStep& step : steps_) {
            if (step.signature == 0) continue;
            last.signatures.push_back(step.signature);
            last.boxes.push_back(step.box);
        }
        replaying_ = true;
        // A still of the screen taken in this frame shares its pixels: the screen gets pixels of its own to paint.
        painter_.end();
        image_ = imageOn(*frame_.picture);
        painter_.begin(&image_);
        clips_ = {changed};
        painter_.setClipRegion(changed);
        const std::optional<std::size_t> backdrop = lastBackdrop(changed);
        if (!backdrop) {
            for (const QRect& part : changed) {
                for (int y = part.top(); y <= part.bottom(); ++y) {
                    std::fill_n(reinterpret_cast<QRgb*>(image_.scanLine(y)) + part.left(), part.width(), QRgb(0));
                }
            }
        }
        if (!changed.isEmpty()) {
            for (const FrameStep& step : std::span(steps_).subspan(backdrop.value_or(0))) paintStep(step);
        }
        painter_.end();
        last.stamp = frame_.picture->stamp();
    }

    /// The last of the first steps that hides all of `changed`, as a backdrop does: painting begins there, since it
    /// hides what was there and what comes before it. None when no step does, and what was there is to be cleared.
    std::optional<std::size_t> lastBackdrop(const QRegion& changed) const {
        const QRect all = changed.boundingRect();
        std::optional<std::size_t> last;
        for (std::size_t i = 0; i < std::min(steps_.size(), kBackdropSteps); ++i) {
            const FrameStep& step = steps_[i];
            // Under a clip, nothing hides all.
            if (step.signature == 0) break;
            const auto* fill = std::get_if<FrameStep::Fill>(&step.what);
            const auto* blit = std::get_if<FrameStep::Blit>(&step.what);
            const bool hides = (fill && qAlpha(fill->color) == 255 && fill->pixels.contains(all)) ||
                               (blit && blit->color == ColorTransform{} &&
                                blit->raster->image.opaqueCore().translated(blit->corner).contains(all));
            if (hides) last = i;
        }
        return last;
    }

    void paintStep(const FrameStep& step) {
        if (step.signature != 0 && !clips_.back().intersects(step.box)) return;
        const Overloaded paint{
            [&](const FrameStep::Blit& blit) { blitAt(*blit.raster, blit.corner, blit.color); },
            [&](const FrameStep::Stretch& stretched) {
                const Matrix matrix = stretching(*stretched.raster, stretched.paint);
                const QRect seen = toQt(matrix).inverted().mapRect(visible()).adjusted(-2, -2, 2, 2);
                putPart(*stretched.raster, seen, matrix, stretched.paint);
            },
            [&](const FrameStep::Vectors& vectors) { paintVectors(vectors, step.box); },
            [&](const FrameStep::Put& put) { this->put(put.image, put.transform, put.paint); },
            [&](const FrameStep::Fill& fill) { fillPixels(fill.pixels, fill.color); },
            [&](const FrameStep::SlantedFill& fill) { fillSlanted(fill.rect, fill.color, fill.transform); },
            [&](const FrameStep::Clip& clip) { pushRegion(clips_.back() & clip.region); },
            [&](const FrameStep::Unclip&) { popRegion(); },
        };
        std::visit(paint, step.what);
    }

    /// Of the first steps of a frame, so many are looked at for a backdrop that hides all below it.
    static constexpr std::size_t kBackdropSteps = 8;
    /// Above so many rectangles of clip, a figure is left to the painter.
    static constexpr int kMostBands = 64;
    /// Changes are counted in squares of this size, less one.
    static constexpr int kGrid = 15;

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
    std::optional<std::chrono::steady_clock::time_point> until_;
    /// The pixels that each clip in force leaves. A slanted or rounded one is a stack of thin strips.
    std::vector<QRegion> clips_{area_};
    Frame frame_;
    std::vector<FrameStep> steps_;
    /// The pictures of this frame's steps.
    std::unordered_map<std::uint64_t, Still> stills_;
    std::vector<std::uint64_t> clipSignatures_{0};
    std::uint64_t unkept_ = 0;
    bool replaying_ = false;
};

}  // namespace

QtGraphics::QtGraphics(bool cached)
    : cached_(cached),
      rasters_(std::make_unique<RasterCache>()),
      scratch_(std::make_unique<Scratch>()),
      frameNotes_(std::make_unique<std::array<FrameNote, 2>>()) {}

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
    SharedRaster mask = rasters_->find(key);
    if (!mask) mask = rasters_->keep(key, Raster::of(figure, scale, *scratch_));
    const Point at = scale.map(point);
    const QPoint pixel = QPoint(int(std::floor(at.x)), int(std::floor(at.y))) - mask->offset;
    return mask->image.hasInk(pixel);
}

std::unique_ptr<Canvas> QtGraphics::canvasOn(Picture& picture, bool passing) {
    return std::make_unique<QtCanvas>(picture, cached_ && !passing ? rasters_.get() : nullptr, *scratch_, made_,
                                      framesBegun_);
}

// Nothing is kept without the caches, not even the last frame.
std::unique_ptr<Canvas> QtGraphics::frameCanvasOn(Picture& screen) {
    if (!cached_) return canvasOn(screen, false);
    // A note for each of the last two pictures: drawing elsewhere now and then, as a contact sheet does, spoils
    // nothing.
    auto& notes = *frameNotes_;
    FrameNote* note = std::ranges::find(notes, screen.stamp(), &FrameNote::stamp);
    const bool continues = note != notes.end();
    if (!continues) note = std::ranges::min_element(notes, {}, &FrameNote::used);
    note->used = ++framesBegun_;
    return std::make_unique<QtCanvas>(screen, *rasters_, *scratch_, made_, framesBegun_, *note, continues);
}

std::unique_ptr<Canvas> QtGraphics::preparingCanvas(Size size, double pixels, bool inSpareTime) {
    if (!cached_) return nullptr;
    double share = pixels;
    if (inSpareTime) {
        const double room = (kLightFrame - (Stopwatch::now() - drawingBegan_)).count() * kPixelsPerMillisecond;
        share = std::min(pixels, room) - made_;
        made_ = 0;
    }
    // A share is pixels, but some cost more than others, as a text or a drawing with gradients does: it is also over
    // once it has taken the time that so many pixels usually take.
    const std::chrono::duration<double, std::milli> time(std::max(share, 0.0) / kPixelsPerMillisecond);
    return std::make_unique<QtCanvas>(size, *rasters_, *scratch_, made_, share,
                                      Stopwatch::now() + std::chrono::duration_cast<Stopwatch::duration>(time));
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
    const auto task = std::make_shared<std::packaged_task<void()>>([&] {
        job();
        // What it adds to the list runs in the same round: by index, since adding may move the list.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0; i < whenPainted_.size(); ++i) std::exchange(whenPainted_[i], {})();
        whenPainted_.clear();
    });
    auto done = task->get_future();
    pool.start([task] { (*task)(); });
    try {
        done.get();
    } catch (...) {
        whenPainted_.clear();
        throw;
    }
}

void QtGraphics::whenPainted(std::function<void()> job) {
    if (!QThreadPool::globalInstance()->contains(QThread::currentThread())) return job();
    whenPainted_.push_back(std::move(job));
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
