#pragma once

#include <QImage>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "platform/run_image.h"
#include "runtime/figure.h"

namespace trm {

/// Pixels to work in. They are kept from one use to the next, since fresh memory costs more than the drawing in it.
class Scratch {
public:
    /// A transparent image, good until the next call.
    QImage blank(QSize size);

private:
    std::vector<QRgb> pixels_;
};

/// A figure drawn under the linear part of a matrix.
struct Raster {
    RunImage image;
    /// Where the image's corner lies, in pixels from the figure's origin.
    QPoint offset;
    Matrix linear;

    /// Only what falls inside `limit`, in pixels from the figure's origin, when one is given.
    static Raster of(const Figure& figure, const Matrix& linear, Scratch& scratch, const QRect& limit = {});
};

/// Keeps rasters within a budget of memory, dropping those that were used longest ago.
class RasterCache {
public:
    /// Valid until the next keep().
    const Raster* find(std::uint64_t key);
    const Raster& keep(std::uint64_t key, Raster raster);

    /// The raster that was made of a figure last, at whatever size and angle.
    const Raster* latestOf(std::uint64_t figureKey);
    void setLatest(std::uint64_t figureKey, std::uint64_t key);

    /// False the first time that it is asked about a key. What is asked for only once is not worth a raster.
    bool askedBefore(std::uint64_t key);

private:
    using Entries = std::list<std::pair<std::uint64_t, Raster>>;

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
};

}  // namespace trm
