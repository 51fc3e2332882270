#pragma once

#include <QImage>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/area_fill.h"
#include "platform/run_image.h"
#include "runtime/figure.h"

namespace trm {

/// Pixels to work in, and the filler's cells. They are kept from one use to the next, since fresh memory costs more
/// than the drawing in it, and go with the graphics that they belong to.
class Scratch {
public:
    /// A transparent image, good until the next call.
    QImage blank(QSize size);
    AreaFill& filler() { return filler_; }

private:
    std::vector<QRgb> pixels_;
    AreaFill filler_;
};

/// A figure drawn under the linear part of a matrix.
struct Raster {
    RunImage image;
    /// Where the image's corner lies, in pixels from the figure's origin.
    QPoint offset;
    Matrix linear;
    /// Equal for rasters of the same figure under the same matrix; 0 for one that is not kept.
    std::uint64_t key = 0;

    /// Only what falls inside `limit`, in pixels from the figure's origin, when one is given.
    static Raster of(const Figure& figure, const Matrix& linear, Scratch& scratch, const QRect& limit = {});
};

/// A raster that is made a band at a time, so that a large one can be spread over several frames.
class RasterWork {
public:
    RasterWork(const Figure& figure, const Matrix& linear);

    /// Draws about `pixels` more, and at least one row. Returns how many it drew.
    double advance(const Figure& figure, Scratch& scratch, double pixels);
    bool done() const { return area_.isEmpty() || raster_.image.size().height() >= area_.height(); }
    double pixelsLeft() const { return double(area_.width()) * (area_.height() - raster_.image.size().height()); }
    Raster take() { return std::move(raster_); }

private:
    QRect area_;
    Raster raster_;
};

using SharedRaster = std::shared_ptr<const Raster>;

/// Keeps rasters within a budget of memory, dropping those that were used longest ago. One that is dropped lives on
/// while it is still held.
class RasterCache {
public:
    SharedRaster find(std::uint64_t key);
    SharedRaster keep(std::uint64_t key, Raster raster);

    /// The raster that was made of a figure last, at whatever size and angle.
    SharedRaster latestOf(std::uint64_t figureKey);
    void setLatest(std::uint64_t figureKey, std::uint64_t key);

    /// False the first time that it is asked about a key. What is asked for only once is not worth a raster.
    bool askedBefore(std::uint64_t key);
    /// Notes that a figure is seen stretched in a frame; true when it was in the frame before too.
    bool stretchedBefore(std::uint64_t figureKey, std::uint64_t frame);

    /// Makes the raster of `key` and keeps it, finishing what prepare() began of it.
    SharedRaster make(std::uint64_t key, const Figure& figure, const Matrix& linear, Scratch& scratch);
    /// Makes about `pixels` more of the raster of `key`, and keeps it once it is whole. Returns how many it drew.
    double prepare(std::uint64_t key, const Figure& figure, const Matrix& linear, Scratch& scratch, double pixels);

private:
    using Entries = std::list<std::pair<std::uint64_t, SharedRaster>>;

    struct Pool {
        /// The most recently used first.
        Entries entries;
        std::size_t bytes = 0;
    };

    Pool& poolOf(const Raster& raster);

    /// Apart, so that the many passing shapes of moving limbs never push out a backdrop, which is dear to make again.
    Pool small_;
    Pool large_;
    std::unordered_map<std::uint64_t, Entries::iterator> index_;
    std::unordered_map<std::uint64_t, std::uint64_t> latest_;
    std::unordered_set<std::uint64_t> asked_;
    std::unordered_map<std::uint64_t, std::uint64_t> stretched_;
    /// Rasters that prepare() has begun.
    std::unordered_map<std::uint64_t, RasterWork> unfinished_;
};

}  // namespace trm
