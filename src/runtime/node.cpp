/*
 * Places, draws and hit-tests one object of the display list. Its own transform comes from the
 * look, and walking up the parents turns that into a global one. Drawing runs from paint() through
 * drawInto() to the subclass's paintContent(). Touches go the other way: reach() brings the
 * parent's point into local coordinates, and pick() then chooses the target. Setters write the
 * look through take(), which records that code now owns the property.
 */
#include "runtime/node.h"

#include "runtime/container.h"

namespace trm {

Node::~Node() {
    // The subclass part is already destroyed here, so this may use only the base's own link and
    // must call no content methods.
    removeFromParent();
}

std::string Node::path() const {
    // Unnamed objects leave no gap: "menu", an unnamed holder and "play" give "menu.play".
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name_.empty() ? above + name_ : above + "." + name_;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's list and the back link must change together.
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

void Node::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void Node::setScale(double scaleX, double scaleY) {
    Look& look = take(Property::scale);
    look.scaleX = scaleX;
    look.scaleY = scaleY;
}

Matrix Node::matrix() const {
    Matrix linear = Matrix::scaling(look_.scaleX, look_.scaleY);
    if (look_.skewX != 0 || look_.skewY != 0) {
        linear = Matrix{1, std::tan(radians(look_.skewY)), std::tan(radians(look_.skewX)), 1} * linear;
    }
    if (look_.rotation != 0) linear = Matrix::rotation(look_.rotation) * linear;
    // The pivot lands exactly on the position. With position (100, 50), pivot (10, 0) and scale 2,
    // the offset is (80, 50), and the pivot maps to 80 + 20 = 100.
    return Matrix::translation(look_.position - linear.map(look_.pivot)) * linear;
}

Matrix Node::matrixTo(const Node& space) const {
    if (this == &space) return {};
    // Going straight up keeps whole numbers whole, which callers that truncate bounds rely on.
    if (isInside(space)) return parent_->matrixTo(space) * matrix();
    // If `space` is flattened, for instance scaled to 0, the result stays in global coordinates.
    return space.globalMatrix().inverted().value_or(Matrix{}) * globalMatrix();
}

Matrix Node::globalMatrix() const {
    return parent_ ? parent_->globalMatrix() * matrix() : matrix();
}

Point Node::globalToLocal(Point point) const {
    return globalMatrix().inverted().value_or(Matrix{}).map(point);
}

bool Node::showing() const {
    return drawn() && (!parent_ || parent_->showing());
}

void Node::setColorTransform(const ColorTransform& color) {
    // Compare before the assignment below overwrites the old alpha. A mere tint with the same
    // multiplier leaves alpha to the timeline.
    if (color.alphaMultiplier != alpha()) take(Property::alpha);
    take(Property::color).color = color;
}

void Node::setClipRect(std::optional<Rect> rect, double cornerRadius) {
    Look& look = take(Property::clip);
    look.clip = rect;
    look.clipRadius = cornerRadius;
}

bool Node::hitsShape(Point global) const {
    const auto inverse = globalMatrix().inverted();
    return inverse && covers(inverse->map(global));
}

Connection Node::onPointer(PointerType type, std::function<void(const PointerEvent&)> listener) {
    // One signal serves every type, so a listener for moves alone is enough to make a leaf its own
    // target in pick().
    return pointer_.connect([type, listener = std::move(listener)](const PointerEvent& event) {
        if (event.type == type) listener(event);
    });
}

void Node::paint(Canvas& canvas, const Paint& inherited) const {
    if (drawn() && alpha() > 0) drawInto(canvas, {inherited.matrix * matrix(), inherited.color * look_.color});
}

void Node::drawInto(Canvas& canvas, const Paint& paint) const {
    if (!look_.clip) return paintContent(canvas, paint);
    // An empty clip hides everything, so the canvas gets neither a clip nor content.
    if (look_.clip->empty()) return;
    canvas.pushClip(*look_.clip, look_.clipRadius, paint.matrix);
    paintContent(canvas, paint);
    canvas.popClip();
}

Node* Node::pick(Point local) {
    if (!input_) return nullptr;
    // Without listeners the holder decides, so such a leaf must have a parent when this is called.
    // Visibility and clip are not tested here; reach() does that.
    Node* target = pointer_.hasListeners() ? this : parent_->targetForLeaves();
    return target && contentCovers(local) ? target : nullptr;
}

Node::Look& Node::take(Property property) {
    // One bit for each property: alpha, at index 4, sets 16.
    taken_ |= 1U << unsigned(property);
    return look_;
}

Rect Node::boundsUnder(const Matrix& matrix) const {
    const Rect content = contentBounds(matrix);
    // A turned clip is widened to its upright rectangle, so the bounds may exceed what is drawn.
    return look_.clip ? content.intersected(matrix.map(*look_.clip)) : content;
}

bool Node::covers(Point local) const {
    return (!look_.clip || look_.clip->contains(local)) && contentCovers(local);
}

std::optional<Point> Node::reach(Point inParent) const {
    if (!drawn() || !touchable_) return std::nullopt;
    const auto inverse = matrix().inverted();
    if (!inverse) return std::nullopt;
    // The clip is in local coordinates, so the point must be converted before the test.
    const Point local = inverse->map(inParent);
    if (look_.clip && !look_.clip->contains(local)) return std::nullopt;
    return local;
}

}  // namespace trm
