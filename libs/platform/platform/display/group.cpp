/*
 * A group keeps its children as raw pointers that it owns, ordered back to front. `add()` builds a
 * node and passes it to `adopt()`, while `insertAt()` moves an existing node between groups.
 * Bounds are gathered from the children on demand and cached; a container reports its own size
 * instead.
 */
#include "platform/display/group.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/internal/stage_parts.h"
#include "platform/display/stage.h"

namespace platform {

Group::Group(Placement placement) : Node(placement) {}

Group::~Group()
{
    // References to the group turn empty before the first child goes. Each child is then unlinked
    // before its destructor runs, so it cannot reach this half-emptied list.
    lifetime.end();
    while (!children_.empty()) {
        const std::unique_ptr<Node> child{children_.back()};
        children_.pop_back();
        child->parent_ = nullptr;
        child->lifetime.end();
    }
}

void Group::adopt(std::unique_ptr<Node> node)
{
    if (!node->parent_) { // It removed itself while it was being made.
        // `make()` still returns a reference to the node, so it must not be destroyed here.
        stage().parts().removed.push_back(std::move(node));
        return;
    }
    Node& child = *node.release();
    child.isOwnedByTree_ = true;
    // The parent is read from the child, which its constructor may have moved to another group.
    if (child.parent_->isRemoved())
        child.remove();
    else
        child.markForPainting();
}

void Group::insert(Node& node)
{
    insertAt(children_.size(), node);
}

void Group::insertAt(std::size_t position, Node& node)
{
    if (node.isRemoved())
        return;
    // The walk starts at this group itself. A cycle would make walks up the parents endless.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &node)
            throw std::logic_error("a group cannot be inserted into itself");
    }
    if (isRemoved()) {
        node.remove();
        return;
    }
    if (node.parent_ == this && children_[std::min(position, children_.size() - 1)] == &node)
        return;

    // Marked here for the place it leaves, and again below for the place it takes.
    node.markForPainting();
    node.detach();
    // Clamped after `detach()`, which may have shortened this list: moving the first of three
    // children to 3 puts it at 2.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(position, children_.size())), &node);
    node.parent_ = this;
    node.forgetAncestorBounds();
    node.markForPainting();
}

const std::vector<Node*>& Group::children() const
{
    return children_;
}

void Group::removeChildren()
{
    // Removal changes the list, hence the copy. The parent check skips a child that an earlier
    // removal already took elsewhere.
    for (Node* child : std::vector{children_}) {
        if (child->parent_ == this)
            child->remove();
    }
}

std::optional<Bounds> Group::localBounds() const
{
    if (areChildBoundsKnown_)
        return childBounds_;

    childBounds_.reset();
    for (const Node* child : children_) {
        if (const auto local = child->localBounds()) {
            const Bounds bounds = child->transformToParent().mapBox(*local);
            childBounds_ = childBounds_ ? childBounds_->united(bounds) : bounds;
        }
    }
    // The flag is separate because an empty group has no bounds, and that answer is cached too.
    areChildBoundsKnown_ = true;
    return childBounds_;
}

double Group::width() const
{
    return localBounds().value_or(Bounds{}).width();
}

double Group::height() const
{
    return localBounds().value_or(Bounds{}).height();
}

void Group::applySize(std::optional<double>, std::optional<double>)
{
    throw std::logic_error("a group takes its size from its children");
}

Container::Container(Placement placement, const Options& options) : Group(placement)
{
    setPosition(options.x, options.y);
    setSize(options.width, options.height);
}

double Container::width() const
{
    return Node::width();
}

double Container::height() const
{
    return Node::height();
}

std::optional<Bounds> Container::localBounds() const
{
    return Bounds{-Node::width() / 2, -Node::height() / 2, Node::width() / 2, Node::height() / 2};
}

void Container::applySize(std::optional<double> width, std::optional<double> height)
{
    // Goes past the group's version, which throws.
    Node::applySize(width, height);
}

} // namespace platform
