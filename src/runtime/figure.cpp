/*
 * Builds vector figures step by step while keeping two summaries up to date: the bounds of what is
 * drawn and a hash that serves as the key. Each drawing method mixes what affects the look into
 * the hash, works out the covered area and hands both step and area to add. Whatever changes how a
 * step looks must therefore go into the hash too, or different figures would share a key.
 */
#include "runtime/figure.h"

#include <array>
#include <stdexcept>

#include "runtime/overloaded.h"

namespace trm {
namespace {

// Shapes that differ by less than this cannot be told apart, and share a raster.
constexpr double kStepsPerUnit = 8;

}  // namespace

Path Path::ellipse(Point center, double radiusX, double radiusY) {
    constexpr double k = 0.5523;  // where the controls of a quarter circle lie
    Path unit({1, 0});
    unit.cubicTo({1, k}, {k, 1}, {0, 1}).cubicTo({-k, 1}, {-1, k}, {-1, 0});
    unit.cubicTo({-1, -k}, {-k, -1}, {0, -1}).cubicTo({k, -1}, {1, -k}, {1, 0});
    // Scales first and then moves: with center (10, 20) and radii 3 and 4, the start (1, 0) lands
    // on (13, 20).
    return unit.mapped(Matrix::translation(center) * Matrix::scaling(radiusX, radiusY));
}

Path Path::rectangle(const Rect& rect) {
    Path path(rect.topLeft());
    path.lineTo({rect.right(), rect.y}).lineTo({rect.right(), rect.bottom()});
    return path.lineTo({rect.x, rect.bottom()}).lineTo(rect.topLeft());
}

Path Path::rounded(std::span<const Point> corners, double radius) {
    const auto leaving = [radius](Point corner, Point other) {
        const double length = std::max((other - corner).length(), 1e-6);
        // Goes at most halfway along the edge, so that the roundings of two neighbours meet but
        // never cross: on an edge of 10 with radius 8 it stops at 5. The floor on length avoids
        // dividing by zero when corners coincide.
        return corner + (other - corner) * std::min(0.5, radius / length);
    };
    const std::size_t count = corners.size();
    // Needs at least two corners. The loop comes to corner 0 last and ends at this same point,
    // which closes the path.
    Path path(leaving(corners[0], corners[1]));
    for (std::size_t i = 1; i <= count; ++i) {
        const Point corner = corners[i % count];
        path.lineTo(leaving(corner, corners[i - 1])).quadTo(corner, leaving(corner, corners[(i + 1) % count]));
    }
    return path;
}

Path& Path::quadTo(Point control, Point end) {
    const Point start = points_.back();
    // The same curve written as a cubic: for start 0, control 3 and end 6, the controls become 2
    // and 4.
    return cubicTo(start + (control - start) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
}

Path& Path::cubicTo(Point control1, Point control2, Point end) {
    points_.insert(points_.end(), {control1, control2, end});
    return *this;
}

Path Path::mapped(const Matrix& matrix) const {
    Path result = *this;
    for (Point& point : result.points_) point = matrix.map(point);
    return result;
}

Rect Path::bounds(double margin) const {
    // Takes the control points in as well. A curve stays within the hull of its points, so the box
    // may be too large but never too small.
    const auto [left, right] = std::ranges::minmax(points_, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points_, {}, &Point::y);
    return Rect::fromEdges(left.x, top.y, right.x, bottom.y).grown(margin);
}

Figure& Figure::fill(Path path, Color color) {
    mix(path);
    hash_.add(color.argb());
    // Measured before the path is moved into the step.
    const Rect covered = path.bounds(0);
    return add(Fill{std::move(path), color}, covered);
}

Figure& Figure::stroke(Path path, Color color, double width, bool roundEnds) {
    mix(path);
    hash_.add(color.argb()).add(width, kStepsPerUnit).add(roundEnds);
    const Rect covered = path.bounds(width / 2);
    return add(Stroke{std::move(path), color, width, roundEnds}, covered);
}

Figure& Figure::place(std::shared_ptr<const Drawing> drawing, const Matrix& matrix) {
    if (!drawing) return *this;
    hash_.add(drawing->key()).add(matrix.tx, kStepsPerUnit).add(matrix.ty, kStepsPerUnit);
    // Factors multiply the drawing's coordinates, so they need finer steps than the offsets: a
    // change of 1/512 moves a point 64 units out by 1/8.
    for (const double factor : {matrix.a, matrix.b, matrix.c, matrix.d}) hash_.add(factor, 512);
    const Rect covered = matrix.map(drawing->bounds());
    return add(Place{std::move(drawing), matrix}, covered);
}

Figure& Figure::write(TextBlock text, Point at, const Rect& inked) {
    const TextStyle& style = text.style;
    // Covers every field of TextBlock and TextStyle, and must run before text is moved, as style
    // refers into it. A new field that changes the look has to be added here.
    hash_.add(std::hash<std::string>{}(text.text)).add(text.markup).add(style.bold).add(style.wrap);
    hash_.add(std::uint64_t(style.align)).add(style.color.argb()).add(style.outlineColor.argb());
    for (const double number : {text.width, style.size, style.lineHeight, style.outline, at.x, at.y}) {
        hash_.add(number, 64);
    }
    return add(Write{std::move(text), at}, inked);
}

Figure& Figure::beginClip(Path path) {
    mix(path);
    clip_ = path.bounds(0);
    return add(BeginClip{std::move(path)}, {});
}

Figure& Figure::endClip() {
    clip_.reset();
    return add(EndClip{}, {});
}

Figure& Figure::append(const Figure& other, const Matrix& matrix) {
    // The length of the mapped x axis. For a = 0 and b = 2, a quarter turn at double size, a
    // stroke of width 3 becomes 6.
    const double scale = std::hypot(matrix.a, matrix.b);
    const Overloaded copy{
        [&](const Fill& step) { fill(step.path.mapped(matrix), step.color); },
        [&](const Stroke& step) { stroke(step.path.mapped(matrix), step.color, step.width * scale, step.roundEnds); },
        [&](const Place& step) { place(step.drawing, matrix * step.matrix); },
        [&](const Write&) { throw std::logic_error("a figure with text cannot be appended"); },
        [&](const BeginClip& step) { beginClip(step.path.mapped(matrix)); },
        [&](const EndClip&) { endClip(); },
    };
    // Replaying through the public methods works out hash and bounds anew under the matrix. The
    // other figure must not be this one, since adding steps would invalidate the loop. When a text
    // step throws, the steps before it have already been added.
    for (const Step& step : other.steps_) std::visit(copy, step);
    return *this;
}

void Figure::mix(const Path& path) {
    for (const Point point : path.points()) hash_.add(point.x, kStepsPerUnit).add(point.y, kStepsPerUnit);
}

Figure& Figure::add(Step step, const Rect& covered) {
    hash_.add(step.index());
    // Inside a clip only the part within the clip's box counts: a fill from 0 to 100 under a box
    // from 20 to 60 adds just 20 to 60.
    bounds_ = bounds_.united(clip_ ? covered.intersected(*clip_) : covered);
    steps_.push_back(std::move(step));
    return *this;
}

}  // namespace trm
