/*
 * Turns a placement into a node and keeps the node on its timeline keys. The fixed properties are
 * set once, while pose can be applied again for any frame and age; most properties that code has
 * taken over are left alone there.
 */
#include "runtime/animator.h"

#include "runtime/clip.h"
#include "runtime/content/clip_def.h"
#include "runtime/leaves.h"

namespace trm {

std::unique_ptr<Node> Animator::make(const Placement& placement, Clip& holder) {
    auto node =
        placement.clip ? std::unique_ptr<Node>(new Clip(holder.runtime(), placement.clip)) : placement.makeLeaf(holder);
    node->setName(placement.name);
    dress(*node, placement);
    // dress has posed the node for frame 1 and age 0, so a child that appears later needs the
    // holder's present frame and age.
    pose(*node, placement, holder.currentFrame(), holder.age());
    return node;
}

void Animator::dress(Node& node, const Placement& placement) {
    if (placement.hidden) node.hide();
    if (!placement.touchable) node.setTouchable(false);
    node.look_.pivot = placement.pivot;
    pose(node, placement, 1, 0);
}

void Animator::pose(Node& node, const Placement& placement, int frame, int age) {
    const auto value = [&](Channel channel, double plain) { return placement.value(channel, frame, age, plain); };
    using Property = Node::Property;
    Node::Look& look = node.look_;

    // Any value below 1 leaves the node out, so 0.5 does not show it.
    look.keyedIn = value(Channel::show, 1) >= 1;
    if (!node.taken(Property::x)) look.position.x = value(Channel::x, placement.pivot.x);
    if (!node.taken(Property::y)) look.position.y = value(Channel::y, placement.pivot.y);
    if (!node.taken(Property::scale)) {
        look.scaleX = value(Channel::scaleX, 1);
        look.scaleY = value(Channel::scaleY, 1);
    }
    if (!node.taken(Property::rotation)) look.rotation = value(Channel::rotate, 0);
    look.skewX = value(Channel::skewX, 0);
    look.skewY = value(Channel::skewY, 0);
    if (!node.taken(Property::color)) {
        // A tint key wins over lightness. Both replace the whole transform, so the node's present
        // alpha is passed in to survive when code has taken it.
        look.color = placement.has(Channel::tint)
                         ? ColorTransform::tint(placement.tint, value(Channel::tint, 0), node.alpha())
                         : ColorTransform::lightness(value(Channel::lightness, 0), node.alpha());
    }
    if (!node.taken(Property::alpha)) look.color.alphaMultiplier = std::clamp(value(Channel::alpha, 1), 0.0, 1.0);
    // clipX alone decides whether there is a clip rectangle.
    if (!node.taken(Property::clip) && placement.has(Channel::clipX)) {
        look.clip = {value(Channel::clipX, 0), value(Channel::clipY, 0), value(Channel::clipWidth, 0),
                     value(Channel::clipHeight, 0)};
        look.clipRadius = value(Channel::clipRadius, 0);
    }
    // The cast is unchecked: only the placement of a Shape may have figures.
    if (const auto* figure = placement.figures.at(frame)) static_cast<Shape&>(node).setFigure(*figure);
}

}  // namespace trm
