#pragma once

#include <QImage>
#include <QPolygonF>
#include <cstdint>
#include <span>
#include <vector>

namespace trm {

/// Fills polygons with one colour, each pixel by how much of its area they cover, as exact as the antialiasing of the
/// painter and several times cheaper for the outlines of a figure. Its buffers are kept from one fill to the next.
class AreaFill {
public:
    enum class Rule { nonZero, evenOdd };

    /// Adds a closed polygon, in the target's pixels. Only what lies inside `clip` will be filled.
    void add(const QPolygonF& polygon);
    /// Lays the polygons added since the last fill over `target` in a premultiplied colour, and forgets them. Only the
    /// pixels of `clip`, rectangles that do not overlap, are painted: the same pixels, whatever the others.
    void fill(QImage& target, std::span<const QRect> clip, QRgb color, Rule rule);
    void fill(QImage& target, const QRect& clip, QRgb color, Rule rule);

private:
    struct Edge {
        QPointF from;
        QPointF to;
    };

    /// Positions are worked out in whole parts of a pixel.
    static constexpr std::int64_t kOne = 256;

    void accumulate(const Edge& edge);
    void line(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY);
    void touch(int row, int cell) {
        touched_[std::size_t(row) * words_ + std::size_t(cell >> 6)] |= 1ULL << (cell & 63);
    }

    std::vector<Edge> edges_;
    /// Of the area being filled: the cells of each row, one more than its pixels, the signed area that each edge leaves
    /// in them, and a bit for each cell that an edge touched. Both are cleared as they are read.
    QRect area_;
    int stride_ = 0;
    std::size_t words_ = 0;
    std::vector<float> cells_;
    std::vector<std::uint64_t> touched_;
    /// Of the row being laid, the pieces that the clip leaves, from one pixel to the one after the last.
    std::vector<std::pair<int, int>> pieces_;
};

}  // namespace trm
