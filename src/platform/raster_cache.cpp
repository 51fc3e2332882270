/*
 * Turns figures into run-coded rasters, either whole or some rows at a time, and keeps them by key
 * in two pools that drop the least recently used. make() draws what is missing at once and
 * prepare() draws a share for each call; both end in keep(). The lists own the entries and index_
 * points into them, so the two change together. latest_ holds only keys, and may name a raster
 * that has since been dropped.
 */
#include "platform/raster_cache.h"

#include <QPainter>

#include "platform/qt_convert.h"
#include "platform/vector_painter.h"

namespace trm {
namespace {

/// Of each pool.
constexpr std::size_t kBudget = std::size_t(32) << 20;
// Width times height from which a raster goes to the large pool: 500 by 400 is just enough.
constexpr int kLargePixels = 200'000;
/// A larger figure is drawn in bands.
constexpr int kScratchPixels = 2 << 20;
/// Keys are noted without end as things move, so the notes are thrown away when there are this many.
constexpr std::size_t kMaxNotes = 1 << 15;
/// Rasters begun by prepare() and left off; usually one is under way at a time.
constexpr std::size_t kMaxUnfinished = 16;

}  // namespace

QImage Scratch::blank(QSize size) {
    if (size.isEmpty()) return {};
    const std::size_t count = std::size_t(size.width()) * std::size_t(size.height());
    // Growing within its capacity, it never asks for the same memory twice.
    pixels_.reserve(kScratchPixels);
    pixels_.assign(count, 0);
    // The image borrows pixels_ without copying, which is why the next call overwrites it.
    return {reinterpret_cast<uchar*>(pixels_.data()), size.width(), size.height(), QImage::Format_ARGB32_Premultiplied};
}

namespace {

QRect areaOf(const Figure& figure, const Matrix& linear) {
    return toQt(linear.map(figure.bounds()).grown(1)).toAlignedRect();
}

/// Draws the rows of `area` from `top` on, up to `end`, below those that the raster has.
void drawRows(Raster& raster, const Figure& figure, const QRect& area, int end, Scratch& scratch) {
    // A width of 3000 gives bands of 699 rows. The least of 1 keeps the loop moving for very wide
    // areas; callers rule out an empty area, which would divide by zero.
    const int bandHeight = std::max(1, kScratchPixels / area.width());
    // The height already in the raster tells where to go on, so a raster left off needs no other
    // bookmark.
    for (int top = area.top() + raster.image.size().height(); top < end; top += bandHeight) {
        QImage band = scratch.blank({area.width(), std::min(bandHeight, end - top)});
        QPainter painter(&band);
        painter.setTransform(toQt(Matrix::translation({-1.0 * area.x(), -1.0 * top}) * raster.linear));
        paintFigure(painter, figure, scratch.filler());
        raster.image.append(band);
    }
}

}  // namespace

Raster Raster::of(const Figure& figure, const Matrix& linear, Scratch& scratch, const QRect& limit) {
    QRect area = areaOf(figure, linear);
    // The default limit is not valid and so cuts nothing; a valid one that misses the figure
    // leaves an empty raster.
    if (limit.isValid()) area &= limit;
    Raster raster{{}, area.topLeft(), linear};
    if (!area.isEmpty()) drawRows(raster, figure, area, area.bottom() + 1, scratch);
    return raster;
}

// Nothing is drawn yet. area_ is declared before raster_, whose offset is read from it.
RasterWork::RasterWork(const Figure& figure, const Matrix& linear)
    : area_(areaOf(figure, linear)), raster_{{}, area_.topLeft(), linear} {}

double RasterWork::advance(const Figure& figure, Scratch& scratch, double pixels) {
    if (done()) return 0;
    // 10,000 pixels at a width of 300 make 33 rows. After done() at least one row is left, so the
    // bounds of the clamp are in order.
    const int rows = std::clamp(int(pixels / area_.width()), 1, area_.height() - raster_.image.size().height());
    drawRows(raster_, figure, area_, area_.top() + raster_.image.size().height() + rows, scratch);
    return double(rows) * area_.width();
}

SharedRaster RasterCache::find(std::uint64_t key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    Entries& entries = poolOf(*found->second->second).entries;
    // Splicing moves the entry to the front without invalidating its iterator, so index_ stays
    // right.
    entries.splice(entries.begin(), entries, found->second);
    return found->second->second;
}

SharedRaster RasterCache::keep(std::uint64_t key, Raster raster) {
    raster.key = key;
    auto& [entries, bytes] = poolOf(raster);
    bytes += raster.image.bytes();
    // Room is made before the new raster goes in, so it never drops itself: one of 40 MiB empties
    // its pool and is still kept.
    while (bytes > kBudget && !entries.empty()) {
        bytes -= entries.back().second->image.bytes();
        index_.erase(entries.back().first);
        entries.pop_back();
    }
    entries.emplace_front(key, std::make_shared<const Raster>(std::move(raster)));
    index_[key] = entries.begin();
    return entries.front().second;
}

RasterCache::Pool& RasterCache::poolOf(const Raster& raster) {
    return raster.image.size().width() * raster.image.size().height() >= kLargePixels ? large_ : small_;
}

SharedRaster RasterCache::latestOf(std::uint64_t figureKey) {
    const auto found = latest_.find(figureKey);
    // find() gives null if the raster noted has been dropped, and otherwise marks it as just used.
    return found == latest_.end() ? nullptr : find(found->second);
}

void RasterCache::setLatest(std::uint64_t figureKey, std::uint64_t key) {
    if (latest_.size() >= kMaxNotes) {
        std::erase_if(latest_, [this](const auto& note) { return !index_.contains(note.second); });
    }
    latest_[figureKey] = key;
}

SharedRaster RasterCache::make(std::uint64_t key, const Figure& figure, const Matrix& linear, Scratch& scratch) {
    const auto begun = unfinished_.find(key);
    if (begun == unfinished_.end()) return keep(key, Raster::of(figure, linear, scratch));
    // Asking for all the pixels left finishes the work in this one call.
    begun->second.advance(figure, scratch, begun->second.pixelsLeft());
    Raster raster = begun->second.take();
    unfinished_.erase(begun);
    return keep(key, std::move(raster));
}

double RasterCache::prepare(std::uint64_t key, const Figure& figure, const Matrix& linear, Scratch& scratch,
                            double pixels) {
    // What was left off long ago is forgotten.
    if (unfinished_.size() >= kMaxUnfinished && !unfinished_.contains(key)) unfinished_.clear();
    // The work is built only for a new key. Its area is fixed then, so later calls must bring the
    // same figure and matrix.
    RasterWork& work = unfinished_.try_emplace(key, figure, linear).first->second;
    const double drawn = work.advance(figure, scratch, pixels);
    if (work.done()) {
        keep(key, work.take());
        unfinished_.erase(key);
        setLatest(figure.key(), key);
    }
    return drawn;
}

bool RasterCache::stretchedBefore(std::uint64_t figureKey, std::uint64_t frame) {
    if (stretched_.size() >= kMaxNotes)
        std::erase_if(stretched_, [frame](const auto& note) { return note.second + 1 < frame; });
    const std::uint64_t last = std::exchange(stretched_[figureKey], frame);
    // Noted in frame 41, a figure gives true in 42 but false in 43 if 42 passed without it. A
    // second call within one frame gives true as well.
    return last + 1 == frame || last == frame;
}

bool RasterCache::askedBefore(std::uint64_t key) {
    // Keys asked about before this count as new once more.
    if (asked_.size() >= kMaxNotes) asked_.clear();
    return !asked_.insert(key).second;
}

}  // namespace trm
