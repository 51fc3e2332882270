/*
 * Combines rectangles through their edges and composes, applies and inverts affine maps, giving an
 * empty optional for a map that cannot be undone.
 */
#include "runtime/geometry.h"

namespace trm {

Rect Rect::united(const Rect& other) const {
    // An empty rectangle adds nothing, so a default one at 0, 0 does not stretch the union to the
    // origin.
    if (other.empty()) return *this;
    if (empty()) return other;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    // Spans 0..10 and 20..30 give a width of 10 - 20 = -10; such a result becomes the zero
    // rectangle.
    return common.empty() ? Rect{} : common;
}

Matrix Matrix::rotation(double degrees) {
    const double cos = std::cos(radians(degrees));
    const double sin = std::sin(radians(degrees));
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Matrix::map(const Rect& rect) const {
    const Point corner = map(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Edge vectors that point left or up move the corner: a quarter turn of a 10 by 20 rectangle
    // at the origin gives x = -20, width 20, height 10.
    return {corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            corner.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // A uniform scale below 1e-6 already counts as flat.
    if (std::abs(det) < 1e-12) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace trm
