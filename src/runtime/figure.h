#pragma once

#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "runtime/color.h"
#include "runtime/geometry.h"
#include "runtime/hash.h"

namespace trm {

/// A vector drawing that the graphics port has parsed.
class Drawing {
public:
    virtual ~Drawing() = default;

    virtual Rect bounds() const = 0;
    /// Equal for drawings made from the same text.
    virtual std::uint64_t key() const = 0;
};

/// One unbroken line of cubic curves.
class Path {
public:
    explicit Path(Point start) : points_{start} {}
    static Path ellipse(Point center, double radiusX, double radiusY);
    static Path rectangle(const Rect& rect);
    /// The polygon with each corner rounded by up to `radius`.
    static Path rounded(std::span<const Point> corners, double radius);

    Path& lineTo(Point end) { return cubicTo(points_.back(), end, end); }
    Path& quadTo(Point control, Point end);
    Path& cubicTo(Point control1, Point control2, Point end);
    Path mapped(const Matrix& matrix) const;

    /// The start, then two controls and an end for each curve. The path is closed when it ends at its start.
    const std::vector<Point>& points() const { return points_; }
    Rect bounds(double margin) const;

private:
    std::vector<Point> points_;
};

enum class Align { start, center, end };

struct TextStyle {
    double size = 28;
    Color color = Color::rgb(0x000000);
    bool bold = false;
    Align align = Align::start;
    /// The distance between baselines, as a multiple of the size.
    double lineHeight = 1.4;
    bool wrap = true;
    /// A rim round the letters.
    double outline = 0;
    Color outlineColor = Color::rgb(0xffffff);
};

/// Text laid out from the origin. Markup knows <br>, <b> and <font color size>, with sizes in units.
struct TextBlock {
    std::string text;
    bool markup = false;
    TextStyle style;
    double width = 0;
};

/// What a canvas draws in one call: a few vector steps, with a key that is equal for figures that look alike.
class Figure {
public:
    struct Fill {
        Path path;
        Color color;
    };
    struct Stroke {
        Path path;
        Color color;
        double width;
        bool roundEnds;
    };
    struct Place {
        std::shared_ptr<const Drawing> drawing;
        Matrix matrix;
    };
    struct Write {
        TextBlock text;
        Point at;
    };
    struct BeginClip {
        Path path;
    };
    struct EndClip {};
    using Step = std::variant<Fill, Stroke, Place, Write, BeginClip, EndClip>;

    Figure& fill(Path path, Color color);
    Figure& stroke(Path path, Color color, double width, bool roundEnds = true);
    Figure& place(std::shared_ptr<const Drawing> drawing, const Matrix& matrix = {});
    /// `inked` is where the text's letters lie.
    Figure& write(TextBlock text, Point at, const Rect& inked);
    /// Until endClip(), steps show only inside the path. Clips do not nest.
    Figure& beginClip(Path path);
    Figure& endClip();
    /// Adds the steps of a figure that has no text. `matrix` scales both axes alike.
    Figure& append(const Figure& other, const Matrix& matrix);

    const std::vector<Step>& steps() const { return steps_; }
    const Rect& bounds() const { return bounds_; }
    std::uint64_t key() const { return hash_.value(); }

private:
    void mix(const Path& path);
    Figure& add(Step step, const Rect& covered);

    std::vector<Step> steps_;
    Rect bounds_;
    std::optional<Rect> clip_;
    Hash hash_;
};

}  // namespace trm
