#pragma once

#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/color.h"

namespace trm {

/// An image kept as runs of one colour, with the pixels of the edges between them. Flat art takes a tenth of the memory
/// that way, and is drawn, faded or tinted a run at a time. Pixels are premultiplied ARGB.
class RunImage {
public:
    RunImage() = default;
    explicit RunImage(const QImage& image) { append(image); }

    /// Adds rows below, as wide as those that it has.
    void append(const QImage& rows);

    QSize size() const { return size_; }
    /// A rectangle through which nothing shows, as a backdrop has within its soft edge; the tallest of the widest.
    const QRect& opaqueCore() const { return core_; }
    std::size_t bytes() const;
    bool hasInk(QPoint pixel) const;
    /// Lays it over `target` with its top left at `corner`, changing only the pixels inside `clip`.
    void blendOnto(QImage& target, QPoint corner, const QRect& clip, const ColorTransform& color = {}) const;
    /// The same inside any of the rectangles of `clip`, which lie in bands from the top down, each band from the left
    /// to the right, as those of a QRegion do. Each row of the image is read once, however many rectangles it crosses.
    void blendOnto(QImage& target, QPoint corner, std::span<const QRect> clip, const ColorTransform& color = {}) const;

private:
    /// Takes the row `y`, whose runs have just been added, into the search for the core.
    void noteCore(int y);

    struct Run {
        int x;
        int length : 30;
        bool solid : 1;
        /// Nothing shows through any of its pixels.
        bool opaque : 1;
        /// The colour of a solid run; else where its pixels begin in `pixels_`.
        std::uint32_t value;
    };

    QSize size_{0, 0};
    QRect core_;
    /// Where the block of rows now being found begins (none below 0), and their opaque columns in common.
    int coreTop_ = -1;
    int coreLeft_ = 0;
    int coreRight_ = -1;
    std::vector<Run> runs_;
    /// Where each row begins in `runs_`, and where the last one ends.
    std::vector<std::uint32_t> rows_{0};
    std::vector<QRgb> pixels_;
};

/// Lays `image`, faded by `opacity`, over `target` with its top left at `corner`, inside the rectangles of `clip`.
void blendImage(QImage& target, const QImage& image, QPoint corner, std::span<const QRect> clip, double opacity);
/// Lays one premultiplied colour over an area that lies inside `target`.
void blendColor(QImage& target, const QRect& area, QRgb color);
/// Applies all of a colour transform but its alpha.
QImage recolored(QImage image, const ColorTransform& color);

}  // namespace trm
