#include "platform/area_fill.h"

#include <array>
#include <bit>
#include <cmath>

#include "platform/pixels.h"

namespace trm {
namespace {

std::uint32_t opacityOf(float winding, AreaFill::Rule rule) {
    float share = std::abs(winding);
    if (rule == AreaFill::Rule::evenOdd) {
        share -= 2 * std::floor(share / 2);
        if (share > 1) share = 2 - share;
    }
    return std::uint32_t(std::min(share, 1.0F) * 255 + 0.5F);  // NOLINT(bugprone-incorrect-roundings): never negative
}

}  // namespace

void AreaFill::add(const QPolygonF& polygon) {
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& from = polygon[i];
        const QPointF& to = polygon[(i + 1) % polygon.size()];
        if (from.y() != to.y()) edges_.push_back({from, to});
    }
}

// Each row that the line crosses gets the signed area that the line leaves to its right, in the cells it passes and
// the one after, so that a running sum along the row gives each pixel's cover. All lies at or right of 0 and below 0 by
// now, so that a whole number is the floor.
TRM_WIDEST_VECTORS void AreaFill::line(double fromX, double fromY, double toX, double toY) {
    if (fromY == toY) return;
    const float direction = fromY < toY ? 1.0F : -1.0F;
    if (fromY > toY) {
        std::swap(fromX, toX);
        std::swap(fromY, toY);
    }
    const auto x0 = float(fromX);
    const auto y0 = float(fromY);
    const auto y1 = float(toY);
    const auto slope = float((toX - fromX) / (toY - fromY));
    float x = x0;
    const int last = std::min(area_.height(), int(y1) + (float(int(y1)) < y1 ? 1 : 0));
    for (int y = int(y0); y < last; ++y) {
        float* cells = &cells_[std::size_t(y) * std::size_t(stride_)];
        const float dy = std::min(float(y + 1), y1) - std::max(float(y), y0);
        const float xNext = std::max(0.0F, x + slope * dy);
        const float d = dy * direction;
        const float left = std::min(x, xNext);
        const float right = std::max(x, xNext);
        const int first = int(left);
        const auto leftFloor = float(first);
        const int end = int(right) + (float(int(right)) < right ? 1 : 0);
        if (end <= first + 1) {
            // Within one cell: the part right of the line's middle goes to the next.
            const float share = 0.5F * (x + xNext) - leftFloor;
            cells[first] += d - d * share;
            cells[first + 1] += d * share;
            touch(y, first);
            touch(y, first + 1);
        } else {
            const float s = 1 / (right - left);
            const float leftPart = left - leftFloor;
            const float a0 = 0.5F * s * (1 - leftPart) * (1 - leftPart);
            const float rightPart = right - float(end) + 1;
            const float am = 0.5F * s * rightPart * rightPart;
            cells[first] += d * a0;
            touch(y, first);
            if (end == first + 2) {
                cells[first + 1] += d * (1 - a0 - am);
                touch(y, first + 1);
            } else {
                const float a1 = s * (1.5F - leftPart);
                cells[first + 1] += d * (a1 - a0);
                touch(y, first + 1);
                for (int cell = first + 2; cell < end - 1; ++cell) {
                    cells[cell] += d * s;
                    touch(y, cell);
                }
                const float a2 = a1 + float(end - first - 3) * s;
                cells[end - 1] += d * (1 - a2 - am);
                touch(y, end - 1);
            }
            cells[end] += d * am;
            touch(y, end);
        }
        x = xNext;
    }
}

// The edge is cut where it leaves the area, since what lies left of it still counts for the pixels right of it.
void AreaFill::accumulate(QPointF from, QPointF to) {
    const double height = area_.height();
    if ((from.y() <= 0 && to.y() <= 0) || (from.y() >= height && to.y() >= height)) return;
    const auto at = [&](double y) {
        return QPointF(from.x() + (to.x() - from.x()) * (y - from.y()) / (to.y() - from.y()), y);
    };
    if (from.y() < 0) from = at(0);
    if (to.y() < 0) to = at(0);
    if (from.y() > height) from = at(height);
    if (to.y() > height) to = at(height);

    // Left of the area an edge counts only as a vertical line at its left, and right of it not at all.
    const double right = area_.width();
    std::array<double, 4> cuts{0, 1, 1, 1};
    std::size_t count = 1;
    for (const double x : {0.0, right}) {
        if ((from.x() < x) != (to.x() < x)) cuts[count++] = (x - from.x()) / (to.x() - from.x());
    }
    if (count == 3 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
    cuts[count++] = 1;
    for (std::size_t i = 1; i < count; ++i) {
        const QPointF a = from + (to - from) * cuts[i - 1];
        const QPointF b = from + (to - from) * cuts[i];
        line(std::clamp(a.x(), 0.0, right), a.y(), std::clamp(b.x(), 0.0, right), b.y());
    }
}

TRM_WIDEST_VECTORS void AreaFill::fill(QImage& target, const QRect& clip, QRgb color, Rule rule) {
    QRectF bounds;
    for (const Edge& edge : edges_) bounds |= QRectF(edge.from, edge.to).normalized();
    area_ = bounds.toAlignedRect().adjusted(-1, -1, 1, 1) & clip & target.rect();
    if (area_.isEmpty() || color == 0) return edges_.clear();

    // Two cells more than pixels: what lies right of the last pixel is kept out of sight there.
    stride_ = area_.width() + 2;
    words_ = std::size_t(stride_ + 63) / 64;
    const std::size_t rows = std::size_t(area_.height());
    if (cells_.size() < rows * std::size_t(stride_)) cells_.resize(rows * std::size_t(stride_), 0);
    if (touched_.size() < rows * words_) touched_.resize(rows * words_, 0);

    for (const Edge& edge : edges_) accumulate(edge.from - area_.topLeft(), edge.to - area_.topLeft());
    edges_.clear();

    const int width = area_.width();
    for (int y = 0; y < area_.height(); ++y) {
        float* cells = &cells_[std::size_t(y) * std::size_t(stride_)];
        std::uint64_t* words = &touched_[std::size_t(y) * words_];
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(area_.top() + y)) + area_.left();
        float winding = 0;
        // Between two touched cells the winding stays as it is, and so does the colour.
        int next = 0;
        for (std::size_t word = 0; word < words_; ++word) {
            for (std::uint64_t bits = std::exchange(words[word], 0); bits != 0; bits &= bits - 1) {
                const int cell = int(word * 64) + std::countr_zero(bits);
                if (cell > next && next < width) {
                    if (const std::uint32_t opacity = opacityOf(winding, rule)) {
                        pixels::blendRun(row + next, std::min(cell, width) - next, pixels::scaled(color, opacity));
                    }
                }
                winding += std::exchange(cells[cell], 0.0F);
                if (cell < width) {
                    if (const std::uint32_t opacity = opacityOf(winding, rule)) {
                        row[cell] = pixels::over(pixels::scaled(color, opacity), row[cell]);
                    }
                }
                next = cell + 1;
            }
        }
    }
}

}  // namespace trm
