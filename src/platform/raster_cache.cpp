#include "platform/raster_cache.h"

#include <QPainter>

#include "platform/qt_convert.h"
#include "platform/vector_painter.h"

namespace trm {
namespace {

/// Of each pool.
constexpr std::size_t kBudget = std::size_t(32) << 20;
constexpr int kLargePixels = 200'000;
/// A larger figure is drawn in bands.
constexpr int kScratchPixels = 2 << 20;
/// Keys are noted without end as things move, so the notes are thrown away when there are this many.
constexpr std::size_t kMaxNotes = 1 << 15;

}  // namespace

QImage Scratch::blank(QSize size) {
    if (size.isEmpty()) return {};
    const std::size_t count = std::size_t(size.width()) * std::size_t(size.height());
    // Growing within its capacity, it never asks for the same memory twice.
    pixels_.reserve(kScratchPixels);
    pixels_.assign(count, 0);
    return {reinterpret_cast<uchar*>(pixels_.data()), size.width(), size.height(), QImage::Format_ARGB32_Premultiplied};
}

Raster Raster::of(const Figure& figure, const Matrix& linear, Scratch& scratch, const QRect& limit) {
    QRect area = toQt(linear.map(figure.bounds()).grown(1)).toAlignedRect();
    if (limit.isValid()) area &= limit;
    Raster raster{{}, area.topLeft(), linear};
    if (area.isEmpty()) return raster;
    const int bandHeight = std::max(1, kScratchPixels / area.width());
    for (int top = area.top(); top <= area.bottom(); top += bandHeight) {
        QImage band = scratch.blank({area.width(), std::min(bandHeight, area.bottom() + 1 - top)});
        QPainter painter(&band);
        painter.setTransform(toQt(Matrix::translation({-1.0 * area.x(), -1.0 * top}) * linear));
        paintFigure(painter, figure);
        raster.image.append(band);
    }
    return raster;
}

const Raster* RasterCache::find(std::uint64_t key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    Entries& entries = poolOf(found->second->second).entries;
    entries.splice(entries.begin(), entries, found->second);
    return &found->second->second;
}

const Raster& RasterCache::keep(std::uint64_t key, Raster raster) {
    auto& [entries, bytes] = poolOf(raster);
    bytes += raster.image.bytes();
    while (bytes > kBudget && !entries.empty()) {
        bytes -= entries.back().second.image.bytes();
        index_.erase(entries.back().first);
        entries.pop_back();
    }
    entries.emplace_front(key, std::move(raster));
    index_[key] = entries.begin();
    return entries.front().second;
}

RasterCache::Pool& RasterCache::poolOf(const Raster& raster) {
    return raster.image.size().width() * raster.image.size().height() >= kLargePixels ? large_ : small_;
}

const Raster* RasterCache::latestOf(std::uint64_t figureKey) {
    const auto found = latest_.find(figureKey);
    return found == latest_.end() ? nullptr : find(found->second);
}

void RasterCache::setLatest(std::uint64_t figureKey, std::uint64_t key) {
    if (latest_.size() >= kMaxNotes) {
        std::erase_if(latest_, [this](const auto& note) { return !index_.contains(note.second); });
    }
    latest_[figureKey] = key;
}

bool RasterCache::askedBefore(std::uint64_t key) {
    if (asked_.size() >= kMaxNotes) asked_.clear();
    return !asked_.insert(key).second;
}

}  // namespace trm
