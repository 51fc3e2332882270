/*
 * Stores a premultiplied 32-bit image as runs, each either one colour or a piece of loose pixels,
 * and blends it onto a QImage under a clip and a colour transform. append() cuts rows into runs
 * and leaves long transparent stretches out. The runs of row y are those from rows_[y] up to
 * rows_[y + 1], which is how blendOnto() and hasInk() find them. While rows come in, the tallest
 * nearly full-width opaque block is tracked as the core. The free functions at the end do similar
 * work on plain images and areas.
 */
#include "platform/run_image.h"

#include "platform/pixels.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace trm {
namespace {

using pixels::blendRun;
using pixels::over;
using pixels::scaled;

/// A shorter stretch of one colour is cheaper as pixels.
constexpr int kShortestRun = 8;

/// A colour transform without its alpha, for premultiplied pixels.
class Recolor {
public:
    explicit Recolor(const ColorTransform& color)
        : red_(color.redMultiplier, color.redOffset),
          green_(color.greenMultiplier, color.greenOffset),
          blue_(color.blueMultiplier, color.blueOffset) {}

    QRgb operator()(QRgb pixel) {
        // Even the pixels between the runs repeat often.
        if (pixel == from_) return to_;
        // The pixel is remembered here together with its result, so a repeat costs one comparison.
        const int alpha = qAlpha(from_ = pixel);
        return to_ = qRgba(red_(qRed(pixel), alpha), green_(qGreen(pixel), alpha), blue_(qBlue(pixel), alpha), alpha);
    }

private:
    struct Channel {
        Channel(double multiplier, double offset)
            : times(int(std::lround(multiplier * 256))), plus(int(std::lround(offset / 255 * 256))) {}
        int operator()(int value, int alpha) const {
            // Fixed point with 8 bits of fraction. The offset is weighted by alpha because the
            // value is premultiplied, and no channel may exceed alpha. With multiplier 0.5 and
            // offset 51, times is 128 and plus is 51; value 100 at alpha 128 gives (12800 + 6528 +
            // 128) >> 8 = 76.
            return std::clamp((value * times + alpha * plus + 128) >> 8, 0, alpha);
        }

        int times;
        int plus;
    };

    Channel red_, green_, blue_;
    // A transparent pixel stays 0 under any transform, since the clamp to alpha leaves nothing, so
    // this first pair is already right.
    QRgb from_ = 0;
    QRgb to_ = 0;
};

// Needs at least one pixel, as the first is read unchecked. Whole groups of eight are passed
// first, then single pixels find the exact end.
const QRgb* endOfRun(const QRgb* first, const QRgb* end) {
    const QRgb color = *first++;
    const auto eightMore = [&] {
        QRgb differences = 0;
        for (int i = 0; i < 8; ++i) differences |= first[i] ^ color;
        return differences == 0;
    };
    while (end - first >= 8 && eightMore()) first += 8;
    while (first != end && *first == color) ++first;
    return first;
}

QRgb* rowOf(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

}  // namespace

void RunImage::append(const QImage& rows) {
    // Every call must bring rows of the same width, since the width is taken from the latest.
    size_ = {rows.width(), size_.height() + rows.height()};
    for (int y = 0; y < rows.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
        const QRgb* end = row + size_.width();
        const QRgb* loose = row;
        const auto keepLooseUpTo = [&](const QRgb* next) {
            if (next == loose) return;
            const bool opaque = std::all_of(loose, next, [](QRgb pixel) { return qAlpha(pixel) == 255; });
            // For loose pixels the value is where they start in pixels_, so it is read before they
            // are inserted; for a solid run it is the colour itself.
            runs_.push_back({int(loose - row), int(next - loose), false, opaque, std::uint32_t(pixels_.size())});
            pixels_.insert(pixels_.end(), loose, next);
        };
        for (const QRgb* first = row; first != end;) {
            const QRgb* last = endOfRun(first, end);
            // Shorter runs stay among the loose pixels and join their neighbours. A row of 3 red,
            // 20 transparent and 5 mixed pixels gives two loose runs, at 0 and at 23.
            if (last - first >= kShortestRun) {
                keepLooseUpTo(first);
                // A transparent run is only a gap between runs, with nothing to draw.
                if (*first != 0)
                    runs_.push_back({int(first - row), int(last - first), true, qAlpha(*first) == 255, *first});
                loose = last;
            }
            first = last;
        }
        keepLooseUpTo(end);
        // Must come before the push below, while rows_.back() is still the first run of this row.
        // The height already counts the new rows: with 20 added to make 50, the first is row 30.
        noteCore(size_.height() - rows.height() + y);
        rows_.push_back(std::uint32_t(runs_.size()));
    }
    // bytes() counts elements and not spare capacity, so trimming brings its sum closer to the
    // memory held.
    runs_.shrink_to_fit();
    pixels_.shrink_to_fit();
}

// Rows whose opaque stretches keep nine tenths of the width in common make one block; the tallest is the core.
void RunImage::noteCore(int y) {
    // The widest stretch of touching opaque runs in the row.
    int left = 0;
    int right = -1;
    int from = 0;
    int to = -1;
    for (const Run& run : std::span(runs_).subspan(rows_.back())) {
        if (!run.opaque) continue;
        // A gap, or the first opaque run, starts a new stretch. Opaque runs at 0 to 9, 10 to 29
        // and 40 to 49 make the stretches 0 to 29 and 40 to 49.
        if (run.x != to + 1 || to < from) from = run.x;
        to = run.x + run.length - 1;
        if (to - from > right - left) left = from, right = to;
    }
    const int enough = size_.width() * 9 / 10;
    const int commonLeft = std::max(left, coreLeft_);
    const int commonRight = std::min(right, coreRight_);
    // At a width of 100, a block over columns 0 to 95 takes in a row opaque from 4 to 99, since
    // the 92 columns from 4 to 95 are shared. A row from 10 to 99 then shares only 86, but has 90
    // itself and starts a new block.
    if (coreTop_ >= 0 && commonRight - commonLeft + 1 >= enough) {
        coreLeft_ = commonLeft;
        coreRight_ = commonRight;
    } else if (right - left + 1 >= enough) {
        coreTop_ = y;
        coreLeft_ = left;
        coreRight_ = right;
    } else {
        // The block ends here, but core_ keeps the tallest one found so far.
        coreTop_ = -1;
        return;
    }
    // The common columns only narrow within a block, so the rectangle is opaque in all its rows.
    // Of equally tall blocks the earlier stays.
    if (y - coreTop_ + 1 > core_.height()) core_ = QRect(QPoint(coreLeft_, coreTop_), QPoint(coreRight_, y));
}

std::size_t RunImage::bytes() const {
    return sizeof(*this) + std::span(runs_).size_bytes() + std::span(rows_).size_bytes() +
           std::span(pixels_).size_bytes();
}

bool RunImage::hasInk(QPoint pixel) const {
    // Checked first, because the row is used as an index below.
    if (!QRect({}, size_).contains(pixel)) return false;
    for (std::uint32_t i = rows_[pixel.y()]; i < rows_[pixel.y() + 1]; ++i) {
        const Run& run = runs_[i];
        const int offset = pixel.x() - run.x;
        // A solid run needs no look at its colour, since append() stores none that is 0.
        if (offset >= 0 && offset < run.length) return run.solid || qAlpha(pixels_[run.value + offset]) > 0;
    }
    return false;
}

// The clip must come in bands, as the rectangles of a QRegion do: those with the same top stand
// together, share their bottom and go from left to right. Where they overlap, pixels would be
// blended twice.
TRM_WIDEST_VECTORS void RunImage::blendOnto(QImage& target, QPoint corner, std::span<const QRect> clip,
                                            const ColorTransform& color) const {
    // The part of the image that falls on the target, in the image's own pixels.
    const QRect within = QRect({}, size_) & target.rect().translated(-corner);
    const auto opacity = std::uint32_t(std::lround(std::clamp(color.alphaMultiplier, 0.0, 1.0) * 255));
    if (within.isEmpty() || opacity == 0) return;

    // scanLine() detaches a shared target, so it is called once, before the stride is read, and
    // rows are reached by arithmetic.
    QRgb* const firstRow = rowOf(target, 0);
    const qsizetype stride = target.bytesPerLine() / qsizetype(sizeof(QRgb));
    // The columns of a band that may change, in the image's own pixels.
    std::vector<std::pair<int, int>> spans;
    // One loop for each kind of transform, so that the usual ones pay nothing for the others.
    const auto blend = [&](auto&& transformed) {
        for (std::size_t band = 0; band < clip.size();) {
            const int top = std::max(clip[band].top() - corner.y(), within.top());
            const int bottom = std::min(clip[band].bottom() - corner.y(), within.bottom());
            spans.clear();
            // This loop also moves `band` past the whole band, so skipping an empty one below
            // still makes progress.
            for (const int bandTop = clip[band].top(); band < clip.size() && clip[band].top() == bandTop; ++band) {
                const int left = std::max(clip[band].left() - corner.x(), within.left());
                const int right = std::min(clip[band].right() - corner.x(), within.right());
                if (left <= right) spans.emplace_back(left, right);
            }
            if (spans.empty()) continue;
            for (int y = top; y <= bottom; ++y) {
                QRgb* row = firstRow + (corner.y() + y) * stride;
                std::size_t span = 0;
                for (const Run& run : std::span(runs_).subspan(rows_[y], rows_[y + 1] - rows_[y])) {
                    // Both go from left to right: a span that ends before this run ends before the next.
                    while (span < spans.size() && spans[span].second < run.x) ++span;
                    // Starts at `span` without moving it, since a wide span may reach into the
                    // next runs too.
                    for (std::size_t i = span; i < spans.size() && spans[i].first < run.x + run.length; ++i) {
                        const int first = std::max(run.x, spans[i].first);
                        // Both ends are inclusive: a run of 20 at 10 and a span from 15 to 60
                        // share 15 to 29, which is 15 pixels.
                        const int length = std::min(run.x + run.length - 1, spans[i].second) - first + 1;
                        QRgb* below = row + (corner.x() + first);
                        if (run.solid) {
                            // One transform serves the whole run.
                            blendRun(below, length, transformed(run.value));
                            continue;
                        }
                        const QRgb* above = &pixels_[run.value + (first - run.x)];
                        // Recolouring leaves alpha alone, so these pixels hide what is below and
                        // can be written without blending.
                        if (run.opaque && opacity == 255) {
                            for (int k = 0; k < length; ++k) below[k] = transformed(above[k]);
                        } else {
                            for (int k = 0; k < length; ++k) below[k] = over(transformed(above[k]), below[k]);
                        }
                    }
                }
            }
        }
    };
    if (color.recolors()) {
        // Recolouring comes before scaling, as it works with the pixel's own alpha. The lambda is
        // mutable because Recolor remembers its last pixel.
        blend([opacity, recolor = Recolor(color)](QRgb pixel) mutable { return scaled(recolor(pixel), opacity); });
    } else if (opacity < 255) {
        blend([opacity](QRgb pixel) { return scaled(pixel, opacity); });
    } else {
        blend([](QRgb pixel) { return pixel; });
    }
}

void RunImage::blendOnto(QImage& target, QPoint corner, const QRect& clip, const ColorTransform& color) const {
    blendOnto(target, corner, std::span(&clip, 1), color);
}

TRM_WIDEST_VECTORS void blendImage(QImage& target, const QImage& image, QPoint corner, std::span<const QRect> clip,
                                   double opacity) {
    const auto share = std::uint32_t(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    if (share == 0) return;
    const QRect placed = QRect(corner, image.size()) & target.rect();
    for (const QRect& part : clip) {
        const QRect area = part & placed;
        // A part that misses the image gives a null rectangle, whose bottom of -1 is above its top
        // of 0, so no row is visited.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QRgb* below = rowOf(target, y) + area.left();
            const auto* above =
                reinterpret_cast<const QRgb*>(image.constScanLine(y - corner.y())) + (area.left() - corner.x());
            if (share == 255) {
                for (int x = 0; x < area.width(); ++x) below[x] = over(above[x], below[x]);
            } else {
                for (int x = 0; x < area.width(); ++x) below[x] = over(scaled(above[x], share), below[x]);
            }
        }
    }
}

// The area has to lie within the target, as nothing is clipped here, and the colour has to be
// premultiplied.
TRM_WIDEST_VECTORS void blendColor(QImage& target, const QRect& area, QRgb color) {
    if (area.isEmpty() || color == 0) return;
    for (int y = area.top(); y <= area.bottom(); ++y) blendRun(rowOf(target, y) + area.left(), area.width(), color);
}

QImage recolored(QImage image, const ColorTransform& color) {
    // scanLine() detaches the copy, so the caller's image keeps its pixels. Rows of 32-bit pixels
    // have no padding here, so one span covers them all. The transform's alpha multiplier is not
    // applied.
    const std::span pixels(rowOf(image, 0), std::size_t(image.sizeInBytes()) / sizeof(QRgb));
    std::ranges::transform(pixels, pixels.begin(), Recolor(color));
    return image;
}

}  // namespace trm
