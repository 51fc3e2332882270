#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/node.h"

namespace trm {

class TextField;

/// A node with children, the first of them at the back.
///
/// Being a child and being owned are two things. add() shows a node that the caller keeps, usually as a member;
/// adopt() and emplace() also hand it over, and it then lives until discard() or the container's end.
class Container : public Node {
public:
    ~Container() override;

    const std::vector<Node*>& children() const { return children_; }
    /// Puts the node in front of all others, taking it from wherever it was.
    void add(Node& child) { insert(child, children_.size()); }
    void insert(Node& child, std::size_t index);
    /// -1 when it is not a child.
    int indexOf(const Node& child) const;

    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& node = *child;
        owned_.push_back(std::move(child));
        add(node);
        return node;
    }
    template <class T, class... Arguments>
    T& emplace(Arguments&&... arguments) {
        return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }
    /// Takes the node off the display, and destroys it if this container owns it.
    void discard(Node& child);
    void discardChildren();

    /// The descendant at a dotted path of instance names ("door_open_mc._in.hr"), or null.
    Node* find(std::string_view path) const;
    /// These throw ContentError when nothing of that kind is at the path.
    Node& node(std::string_view path) const { return get<Node>(path); }
    Clip& clip(std::string_view path) const;
    TextField& text(std::string_view path) const;
    template <class T>
    T& get(std::string_view path) const {
        auto* found = dynamic_cast<T*>(find(path));
        if (!found) failLookup(path);
        return *found;
    }

    /// Visits everything below this container, parents first. The visitor must not add or remove nodes.
    void forEachDescendant(const std::function<void(Node&)>& visit) const;

    /// With their input off, the children are only parts of this container's shape.
    bool childrenInputEnabled() const { return childrenInput_; }
    void setChildrenInputEnabled(bool enabled) { childrenInput_ = enabled; }
    /// The hit area's shape, visible or not, stands in for the container's own. Null takes it away.
    Node* hitArea() const { return hitArea_.get(); }
    void setHitArea(Node* area) { hitArea_ = area; }

    /// Names a child whose art fills the screen. While it shows at all, the children behind it are not drawn.
    void setScreenFiller(Node* child) { screenFiller_ = child; }

protected:
    void paintContent(Canvas& canvas, const Paint& paint) const override;
    Rect contentBounds(const Matrix& matrix) const override;
    bool contentCovers(Point local) const override;
    Node* pick(Point local) override;
    /// Where a failed look-up says the fault is.
    virtual std::string origin() const { return path(); }

private:
    friend class Node;
    friend class PointerRouter;

    [[noreturn]] void failLookup(std::string_view path) const;
    Node* targetForLeaves() { return inputEnabled() && !hitArea_ ? this : nullptr; }

    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Node>> owned_;
    Ref<Node> hitArea_;
    Ref<Node> screenFiller_;
    bool childrenInput_ = true;
};

}  // namespace trm
