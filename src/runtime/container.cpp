/*
 * Shows and owns nodes through two separate lists: children_ gives the drawing order from back to
 * front, and owned_ holds the nodes that die with the container. Painting, bounds, hit tests and
 * path look-ups walk children_ alone. insert() takes a child from its old parent before it links
 * it here, and discard() unlinks a node before destroying it, so the list and the child's parent_
 * stay in step.
 */
#include "runtime/container.h"

#include <ranges>

#include "runtime/clip.h"
#include "runtime/content/content_error.h"
#include "runtime/text_field.h"

namespace trm {

Container::~Container() {
    // Unlinked first, so that a node which is merely shown here and outlives the container keeps
    // no pointer to it.
    for (Node* child : children_) child->parent_ = nullptr;
    children_.clear();
    while (!owned_.empty()) discard(*owned_.back());
}

void Container::insert(Node& child, std::size_t index) {
    child.removeFromParent();
    // The index counts after the removal above: with a, b, c, moving a to 2 gives b, c, a. Too
    // large an index means the front.
    children_.insert(children_.begin() + std::ptrdiff_t(std::min(index, children_.size())), &child);
    child.parent_ = this;
}

int Container::indexOf(const Node& child) const {
    const auto found = std::ranges::find(children_, &child);
    return found == children_.end() ? -1 : int(found - children_.begin());
}

void Container::discard(Node& child) {
    child.removeFromParent();
    const auto found = std::ranges::find(owned_, &child, &std::unique_ptr<Node>::get);
    if (found == owned_.end()) return;
    const auto doomed = std::move(*found);  // dies last: its destructor may come back to this container
    owned_.erase(found);
}

void Container::discardChildren() {
    while (!children_.empty()) discard(*children_.back());
}

Node* Container::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    // The backmost child of that name is taken; when the rest of the path fails in it, no other
    // child of the same name is tried.
    const auto child = std::ranges::find(children_, path.substr(0, dot), &Node::name);
    if (child == children_.end()) return nullptr;
    if (dot == std::string_view::npos) return *child;
    const auto* container = dynamic_cast<const Container*>(*child);
    return container ? container->find(path.substr(dot + 1)) : nullptr;
}

Clip& Container::clip(std::string_view path) const {
    return get<Clip>(path);
}

TextField& Container::text(std::string_view path) const {
    return get<TextField>(path);
}

void Container::failLookup(std::string_view path) const {
    const std::string name = "'" + std::string(path) + "'";
    throw ContentError(origin(),
                       find(path) ? name + " is not the kind of thing that the code expects" : "no instance " + name);
}

void Container::forEachDescendant(const std::function<void(Node&)>& visit) const {
    for (Node* child : children_) {
        visit(*child);
        if (const auto* container = dynamic_cast<const Container*>(child)) container->forEachDescendant(visit);
    }
}

void Container::paintContent(Canvas& canvas, const Paint& paint) const {
    const Node* filler = screenFiller_.get();
    // The parent test matters because indexOf() gives -1 for a node that is no longer a child,
    // which would start the loop before the list.
    const bool filled = filler && filler->parent() == this && filler->drawn() && filler->alpha() > 0;
    for (auto child = children_.begin() + (filled ? indexOf(*filler) : 0); child != children_.end(); ++child) {
        (*child)->paint(canvas, paint);
    }
}

Rect Container::contentBounds(const Matrix& matrix) const {
    Rect all;
    for (const Node* child : children_) {
        if (child->look_.keyedIn) all = all.united(child->boundsUnder(matrix * child->matrix()));
    }
    return all;
}

bool Container::contentCovers(Point local) const {
    return std::ranges::any_of(children_, [local](const Node* child) {
        const auto inChild = child->reach(local);
        return inChild && child->contentCovers(*inChild);
    });
}

Node* Container::pick(Point local) {
    // Goes from front to back, so the child on top wins. With the children's input on and no hit
    // area, pick() does not return the container itself.
    if (childrenInput_) {
        for (Node* child : std::views::reverse(children_)) {
            const auto inChild = child->reach(local);
            if (Node* target = inChild ? child->pick(*inChild) : nullptr) return target;
        }
    }
    if (!inputEnabled()) return nullptr;
    if (hitArea_) return hitArea_->hitsShape(localToGlobal(local)) ? this : nullptr;
    return !childrenInput_ && contentCovers(local) ? this : nullptr;
}

}  // namespace trm
