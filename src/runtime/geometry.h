/*
 * Plain value types for positions, pixel sizes, rectangles and affine maps, all copied freely and
 * compared exactly. A rectangle stores its corner and size and derives the far edges, so moving x
 * also moves right(). Maps compose from right to left: `(outer * inner).map(p)` equals
 * `outer.map(inner.map(p))` up to rounding.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace trm {

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Edges in the wrong order are kept as a negative width or height, which empty() reports;
    // intersected() relies on this.
    static Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    /// Edges count as inside.
    bool contains(Point p) const { return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    // A negative margin shrinks: a width of 10 with a margin of -6 becomes -2, which counts as
    // empty.
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty. `outer * inner` applies `inner` first.
struct Matrix {
    // The defaults form the identity, so `Matrix{}` maps each point to itself and can stand in for
    // a missing transform.
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix scaling(double factor) { return scaling(factor, factor); }
    /// Clockwise on the screen.
    static Matrix rotation(double degrees);

    // There is no tolerance, so a map multiplied by its inverse may differ from the identity by
    // rounding.
    bool operator==(const Matrix&) const = default;
    Matrix operator*(const Matrix& inner) const;
    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle round the mapped one.
    Rect map(const Rect& rect) const;
    /// Nothing when the map flattens the plane.
    std::optional<Matrix> inverted() const;
};

}  // namespace trm
