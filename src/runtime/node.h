#pragma once

#include <optional>
#include <string>

#include "runtime/color.h"
#include "runtime/event.h"
#include "runtime/geometry.h"
#include "runtime/lifetime.h"
#include "runtime/pointer_event.h"
#include "runtime/ports/graphics.h"

namespace trm {

class Clip;
class Container;

/// An object of the display list. Destroying it takes it off its parent.
///
/// Once code has set a property, the parent's timeline no longer animates that property.
class Node : public EventDispatcher {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    const Lifetime& lifetime() const { return lifetime_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The dotted names from the outermost named ancestor down, for messages.
    std::string path() const;

    Container* parent() const { return parent_; }
    void removeFromParent();
    /// True for `ancestor` itself and for everything below it.
    bool isInside(const Node& ancestor) const;

    double x() const { return look_.position.x; }
    double y() const { return look_.position.y; }
    Point position() const { return look_.position; }
    double scaleX() const { return look_.scaleX; }
    double scaleY() const { return look_.scaleY; }
    double rotation() const { return look_.rotation; }
    void setX(double x) { take(Property::x).position.x = x; }
    void setY(double y) { take(Property::y).position.y = y; }
    void setPosition(Point position);
    void moveBy(Point distance) { setPosition(position() + distance); }
    void setScale(double scaleX, double scaleY);
    void setScale(double scale) { setScale(scale, scale); }
    /// In degrees, clockwise.
    void setRotation(double degrees) { take(Property::rotation).rotation = degrees; }

    /// From this object's coordinates to its parent's.
    Matrix matrix() const;
    /// From this object's coordinates to those of any other object.
    Matrix matrixTo(const Node& space) const;
    /// Global coordinates are those of the outermost ancestor's parent: design units for all that is on display.
    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const { return globalMatrix().map(point); }
    Point globalToLocal(Point point) const;

    /// Bounds include hidden children and regions, and follow the animation.
    Rect bounds(const Node& space) const { return boundsUnder(matrixTo(space)); }
    Rect globalBounds() const { return boundsUnder(globalMatrix()); }
    Rect localBounds() const { return boundsUnder({}); }
    /// As the parent sees them.
    double width() const { return boundsUnder(matrix()).width; }
    double height() const { return boundsUnder(matrix()).height; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    /// Visible, and not taken out of the picture by the parent's timeline.
    bool drawn() const { return visible_ && look_.keyedIn; }
    /// Drawn, and so is every ancestor.
    bool showing() const;

    double alpha() const { return look_.color.alphaMultiplier; }
    void setAlpha(double alpha) { take(Property::alpha).color.alphaMultiplier = alpha; }
    /// The alpha is the transform's alpha multiplier.
    const ColorTransform& colorTransform() const { return look_.color; }
    void setColorTransform(const ColorTransform& color);

    /// Only what lies inside this rectangle, in the object's own coordinates, is drawn and touched.
    const std::optional<Rect>& clipRect() const { return look_.clip; }
    void setClipRect(std::optional<Rect> rect, double cornerRadius = 0);

    /// With its own input off an object is never the pointer's target, and touches reach what lies below it.
    bool inputEnabled() const { return input_; }
    void setInputEnabled(bool enabled) { input_ = enabled; }
    /// What is not touchable is no part of anybody's shape: a glow, a drop region.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// True when the global point lies on this object's shape, whether or not the object itself is visible.
    bool hitsShape(Point global) const;
    /// A leaf counts as a part of its holder until somebody listens to it.
    Connection onPointer(PointerType type, std::function<void(const PointerEvent&)> listener);
    bool hasPointerListeners() const { return pointer_.hasListeners(); }

    /// Draws the object under its own transform, if it is drawn at all.
    void paint(Canvas& canvas, const Paint& inherited) const;
    /// Draws the object whatever its own transform, colour and visibility.
    void drawInto(Canvas& canvas, const Paint& paint) const;

protected:
    virtual void paintContent(Canvas& canvas, const Paint& paint) const = 0;
    virtual Rect contentBounds(const Matrix& matrix) const = 0;
    virtual bool contentCovers(Point local) const = 0;
    /// The pointer's target at a point in this object's coordinates: this object, one below it, its holder, or none.
    virtual Node* pick(Point local);

private:
    friend class Animator;
    friend class Container;
    friend class PointerRouter;

    enum class Property { x, y, scale, rotation, alpha, color, clip };
    /// All that a timeline can animate.
    struct Look {
        Point position;
        Point pivot;
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
        double skewX = 0;
        double skewY = 0;
        ColorTransform color;
        std::optional<Rect> clip;
        double clipRadius = 0;
        bool keyedIn = true;
    };

    Look& take(Property property);
    bool taken(Property property) const { return (taken_ & 1U << unsigned(property)) != 0; }
    Rect boundsUnder(const Matrix& matrix) const;
    bool covers(Point local) const;
    /// The parent's point in this object's coordinates, or nothing when the object cannot be touched there.
    std::optional<Point> reach(Point inParent) const;

    Lifetime lifetime_;
    std::string name_;
    Container* parent_ = nullptr;
    Look look_;
    unsigned taken_ = 0;
    bool visible_ = true;
    bool input_ = true;
    bool touchable_ = true;
    Signal<const PointerEvent&> pointer_;
};

}  // namespace trm
