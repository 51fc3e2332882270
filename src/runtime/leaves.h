#pragma once

#include <memory>

#include "runtime/node.h"

namespace trm {

/// A vector figure, usually one drawing.
class Shape final : public Node {
public:
    Shape(Graphics& graphics, std::shared_ptr<const Figure> figure) : graphics_(graphics), figure_(std::move(figure)) {}

    const std::shared_ptr<const Figure>& figure() const { return figure_; }
    void setFigure(std::shared_ptr<const Figure> figure) { figure_ = std::move(figure); }

private:
    void paintContent(Canvas& canvas, const Paint& paint) const override { canvas.draw(*figure_, paint); }
    Rect contentBounds(const Matrix& matrix) const override { return matrix.map(figure_->bounds()); }
    bool contentCovers(Point local) const override { return graphics_.hits(*figure_, local); }

    Graphics& graphics_;
    std::shared_ptr<const Figure> figure_;
};

/// A leaf whose shape is a rectangle.
class RectangularLeaf : public Node {
public:
    virtual Rect rect() const = 0;

private:
    Rect contentBounds(const Matrix& matrix) const final { return matrix.map(rect()); }
    bool contentCovers(Point local) const final { return rect().contains(local); }
};

/// A rectangle of one colour: a backing, a fade.
class Box : public RectangularLeaf {
public:
    Box(const Rect& rect, Color color) : rect_(rect), color_(color) {}

    Rect rect() const override { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    void setColor(Color color) { color_ = color; }

private:
    void paintContent(Canvas& canvas, const Paint& paint) const override {
        if (color_.alpha > 0) canvas.fill(rect_, color_, paint);
    }

    Rect rect_;
    Color color_;
};

/// A transparent rectangle. A tap region takes touches; a drop region only has bounds.
class Region final : public Box {
public:
    enum class Kind { tap, drop };

    Region(const Rect& rect, Kind kind) : Box(rect, Color::transparent()) { setTouchable(kind == Kind::tap); }
};

/// Shows a shared picture over the picture's own area. It may be empty.
class Bitmap final : public RectangularLeaf {
public:
    explicit Bitmap(std::shared_ptr<const Picture> picture = nullptr) : picture_(std::move(picture)) {}

    Rect rect() const override { return picture_ ? picture_->area() : Rect{}; }
    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }

private:
    void paintContent(Canvas& canvas, const Paint& paint) const override {
        if (picture_) canvas.draw(*picture_, paint);
    }

    std::shared_ptr<const Picture> picture_;
};

}  // namespace trm
