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

// Each row of the area that the line crosses gets the signed area that the line leaves to its right, in the cells it
// passes and the one after, so that a running sum along the row gives each pixel's cover. The line lies between the
// area's sides, in 256ths of a pixel from its corner, and each row comes out the same wherever the area's top lies.
TRM_WIDEST_VECTORS void AreaFill::line(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY) {
    if (fromY == toY) return;
    const float direction = fromY < toY ? 1.0F : -1.0F;
    if (fromY > toY) {
        std::swap(fromX, toX);
        std::swap(fromY, toY);
    }
    const double slope = double(toX - fromX) / double(toY - fromY);
    const auto xAt = [&](std::int64_t y) { return float((double(fromX) + slope * double(y - fromY)) / kOne); };
    const std::int64_t top = std::max(fromY, std::int64_t(0));
    const std::int64_t end = std::min(toY, std::int64_t(area_.height()) * kOne);
    float x = xAt(top);
    for (std::int64_t y = top / kOne; y * kOne < end; ++y) {
        float* cells = &cells_[std::size_t(y) * std::size_t(stride_)];
        const std::int64_t bottom = std::min((y + 1) * kOne, end);
        const float dy = float(bottom - std::max(y * kOne, top)) / kOne;
        const float xNext = xAt(bottom);
        const float d = dy * direction;
        const float left = std::min(x, xNext);
        const float right = std::max(x, xNext);
        const int first = int(left);
        const auto leftFloor = float(first);
        const int last = int(right) + (float(int(right)) < right ? 1 : 0);
        if (last <= first + 1) {
            // Within one cell: the part right of the line's middle goes to the next.
            const float share = 0.5F * (x + xNext) - leftFloor;
            cells[first] += d - d * share;
            cells[first + 1] += d * share;
            touch(int(y), first);
            touch(int(y), first + 1);
        } else {
            const float s = 1 / (right - left);
            const float leftPart = left - leftFloor;
            const float a0 = 0.5F * s * (1 - leftPart) * (1 - leftPart);
            const float rightPart = right - float(last) + 1;
            const float am = 0.5F * s * rightPart * rightPart;
            cells[first] += d * a0;
            touch(int(y), first);
            if (last == first + 2) {
                cells[first + 1] += d * (1 - a0 - am);
                touch(int(y), first + 1);
            } else {
                const float a1 = s * (1.5F - leftPart);
                cells[first + 1] += d * (a1 - a0);
                touch(int(y), first + 1);
                for (int cell = first + 2; cell < last - 1; ++cell) {
                    cells[cell] += d * s;
                    touch(int(y), cell);
                }
                const float a2 = a1 + float(last - first - 3) * s;
                cells[last - 1] += d * (1 - a2 - am);
                touch(int(y), last - 1);
            }
            cells[last] += d * am;
            touch(int(y), last);
        }
        x = xNext;
    }
}

// The edge is cut where it leaves the sides of the area: left of it, it counts as a vertical line at the left side,
// since it still counts for the pixels right of it, and right of it for nothing.
void AreaFill::accumulate(const Edge& edge) {
    const auto fixed = [](double value) { return std::int64_t(std::llround(value * kOne)); };
    const std::int64_t x0 = fixed(edge.from.x() - area_.left());
    const std::int64_t y0 = fixed(edge.from.y() - area_.top());
    const std::int64_t x1 = fixed(edge.to.x() - area_.left());
    const std::int64_t y1 = fixed(edge.to.y() - area_.top());
    const std::int64_t height = std::int64_t(area_.height()) * kOne;
    if (y0 == y1 || (y0 <= 0 && y1 <= 0) || (y0 >= height && y1 >= height)) return;
    // Rounded to the grid, so that where an edge is cut does not depend on where the area lies.
    const auto yAt = [&](std::int64_t x) {
        return y0 + std::int64_t(std::llround(double(y1 - y0) * double(x - x0) / double(x1 - x0)));
    };
    const std::int64_t right = std::int64_t(area_.width()) * kOne;
    std::array<std::int64_t, 4> cutsX{x0, x0, x0, x1};
    std::array<std::int64_t, 4> cutsY{y0, y0, y0, y1};
    std::size_t count = 1;
    for (const std::int64_t limit : {std::int64_t(0), right}) {
        if ((x0 < limit) != (x1 < limit) && x0 != limit && x1 != limit) {
            cutsX[count] = limit;
            cutsY[count++] = yAt(limit);
        }
    }
    // Two cuts go in the order that the edge meets them.
    if (count == 3 && (cutsX[1] > cutsX[2]) == (x0 < x1)) {
        std::swap(cutsX[1], cutsX[2]);
        std::swap(cutsY[1], cutsY[2]);
    }
    cutsX[count] = x1;
    cutsY[count++] = y1;
    for (std::size_t i = 1; i < count; ++i) {
        line(std::clamp(cutsX[i - 1], std::int64_t(0), right), cutsY[i - 1],
             std::clamp(cutsX[i], std::int64_t(0), right), cutsY[i]);
    }
}

TRM_WIDEST_VECTORS void AreaFill::fill(QImage& target, std::span<const QRect> clip, QRgb color, Rule rule) {
    QRectF bounds;
    for (const Edge& edge : edges_) bounds |= QRectF(edge.from, edge.to).normalized();
    QRect limit;
    for (const QRect& part : clip) limit |= part;
    area_ = bounds.toAlignedRect().adjusted(-1, -1, 1, 1) & limit & target.rect();
    if (area_.isEmpty() || color == 0) return edges_.clear();

    // Two cells more than pixels: what lies right of the last pixel is kept out of sight there.
    stride_ = area_.width() + 2;
    words_ = std::size_t(stride_ + 63) / 64;
    const std::size_t rows = std::size_t(area_.height());
    if (cells_.size() < rows * std::size_t(stride_)) cells_.resize(rows * std::size_t(stride_), 0);
    if (touched_.size() < rows * words_) touched_.resize(rows * words_, 0);

    for (const Edge& edge : edges_) accumulate(edge);
    edges_.clear();

    const int width = area_.width();
    for (int y = 0; y < area_.height(); ++y) {
        float* cells = &cells_[std::size_t(y) * std::size_t(stride_)];
        std::uint64_t* words = &touched_[std::size_t(y) * words_];
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(area_.top() + y)) + area_.left();
        pieces_.clear();
        for (const QRect& part : clip) {
            if (part.top() > area_.top() + y || part.bottom() < area_.top() + y) continue;
            const int from = std::max(part.left() - area_.left(), 0);
            const int to = std::min(part.right() + 1 - area_.left(), width);
            if (from < to) pieces_.emplace_back(from, to);
        }
        // Pixels from `from` to `to`, where the clip leaves them.
        const auto lay = [&](int from, int to, QRgb premultiplied) {
            for (const auto& [left, right] : pieces_) {
                const int start = std::max(from, left);
                const int end = std::min(to, right);
                if (start >= end) continue;
                if (end - start == 1) {
                    row[start] = pixels::over(premultiplied, row[start]);
                } else {
                    pixels::blendRun(row + start, end - start, premultiplied);
                }
            }
        };
        float winding = 0;
        // Between two touched cells the winding stays as it is, and so does the colour.
        int next = 0;
        for (std::size_t word = 0; word < words_; ++word) {
            for (std::uint64_t bits = std::exchange(words[word], 0); bits != 0; bits &= bits - 1) {
                const int cell = int(word * 64) + std::countr_zero(bits);
                if (cell > next && next < width) {
                    if (const std::uint32_t opacity = opacityOf(winding, rule)) {
                        lay(next, std::min(cell, width), pixels::scaled(color, opacity));
                    }
                }
                winding += std::exchange(cells[cell], 0.0F);
                if (cell < width) {
                    if (const std::uint32_t opacity = opacityOf(winding, rule)) {
                        lay(cell, cell + 1, pixels::scaled(color, opacity));
                    }
                }
                next = cell + 1;
            }
        }
    }
}

void AreaFill::fill(QImage& target, const QRect& clip, QRgb color, Rule rule) {
    fill(target, std::span(&clip, 1), color, rule);
}

}  // namespace trm
