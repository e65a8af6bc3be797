/*
 * Implements what all drawn objects have in common: geometry, looks, place in the tree, listeners
 * and removal. Setters go through `changeGeometry` or `changeLooks`, which ignore an unchanged
 * value and ask for painting both before and after a change; geometry also makes the ancestors
 * forget their bounds. Coordinates pass from an object to the screen by chaining the transforms of
 * its parents. Removal detaches an object, marks its whole subtree, tells the listeners and then
 * ends the lifetimes, in that order.
 */
#include "platform/display/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/internal/node_listeners.h"
#include "platform/display/internal/stage_parts.h"
#include "platform/display/stage.h"

namespace platform {

// Joins the end of the parent's children, which is the front. Without a parent the object is the
// root of a stage.
Node::Node(Placement placement) : stage_(*placement.stage_), parent_(placement.parent_)
{
    if (parent_) {
        parent_->children_.push_back(this);
        forgetAncestorBounds();
    }
}

Node::~Node()
{
    // Only an object whose constructor threw still stands in a parent.
    detach();
}

Stage& Node::stage() const
{
    return stage_;
}

Group* Node::parent() const
{
    return parent_;
}

double Node::x() const
{
    return position_.x;
}

double Node::y() const
{
    return position_.y;
}

void Node::setX(double x)
{
    setPosition(x, position_.y);
}

void Node::setY(double y)
{
    setPosition(position_.x, y);
}

void Node::setPosition(double x, double y)
{
    changeGeometry(position_, {x, y});
}

void Node::translate(double deltaX, double deltaY)
{
    setPosition(position_.x + deltaX, position_.y + deltaY);
}

double Node::width() const
{
    return size_.width;
}

double Node::height() const
{
    return size_.height;
}

void Node::setWidth(double width)
{
    applySize(width, std::nullopt);
}

void Node::setHeight(double height)
{
    applySize(std::nullopt, height);
}

void Node::setSize(double width, double height)
{
    applySize(width, height);
}

void Node::applySize(std::optional<double> width, std::optional<double> height)
{
    // A missing value keeps the present one and a negative one becomes 0: `setWidth(-5)` on 40 by
    // 20 gives 0 by 20.
    changeGeometry(size_, {std::max(0.0, width.value_or(size_.width)), std::max(0.0, height.value_or(size_.height))});
}

double Node::anchorX() const
{
    return anchor_.x;
}

double Node::anchorY() const
{
    return anchor_.y;
}

void Node::setAnchorX(double anchor)
{
    setAnchor(anchor, anchor_.y);
}

void Node::setAnchorY(double anchor)
{
    setAnchor(anchor_.x, anchor);
}

void Node::setAnchor(double anchorX, double anchorY)
{
    changeGeometry(anchor_, {anchorX, anchorY});
}

double Node::xScale() const
{
    return scale_.x;
}

double Node::yScale() const
{
    return scale_.y;
}

void Node::setScale(double xScale, double yScale)
{
    changeGeometry(scale_, {xScale, yScale});
}

double Node::rotation() const
{
    return rotation_;
}

void Node::setRotation(double degrees)
{
    changeGeometry(rotation_, degrees);
}

double Node::alpha() const
{
    return alpha_;
}

void Node::setAlpha(double alpha)
{
    changeLooks(alpha_, std::clamp(alpha, 0.0, 1.0));
}

bool Node::isVisible() const
{
    return isVisible_;
}

void Node::setVisible(bool visible)
{
    changeLooks(isVisible_, visible);
}

bool Node::isHitTestable() const
{
    return isHitTestable_;
}

void Node::setHitTestable(bool hitTestable)
{
    // Asks for no painting, because the flag changes only what touches can hit.
    isHitTestable_ = hitTestable;
}

// The anchor is the origin of the object's own coordinates. A size of 100 by 40 with the anchor
// (0, 0.5) gives a box from (0, -20) to (100, 20).
Bounds Node::anchoredBox() const
{
    const double left = -anchor_.x * size_.width;
    const double top = -anchor_.y * size_.height;
    return {left, top, left + size_.width, top + size_.height};
}

std::optional<Bounds> Node::localBounds() const
{
    return anchoredBox();
}

Transform Node::transformToParent() const
{
    return Transform::placing(position_, scale_.x, scale_.y, rotation_);
}

Transform Node::transformToScreen() const
{
    // The object's own transform comes first, then the parent's, up to the root.
    return parent_ ? transformToParent().then(parent_->transformToScreen()) : transformToParent();
}

Bounds Node::contentBounds() const
{
    return transformToScreen().mapBox(localBounds().value_or(Bounds{}));
}

Bounds Node::boundsInParent() const
{
    return transformToParent().mapBox(localBounds().value_or(Bounds{}));
}

Point Node::localToContent(Point local) const
{
    return transformToScreen().map(local);
}

Point Node::contentToLocal(Point onScreen) const
{
    const auto toLocal = transformToScreen().inverse();
    // With a scale of 0, for example, there is no way back from the screen, and the answer is the
    // default point.
    return toLocal ? toLocal->map(onScreen) : Point{};
}

// Does nothing when a frame is already due, when the object is removed, or when it or an ancestor
// is hidden or fully transparent. The setters call it on both sides of a change, so that the old
// place is repainted as well as the new one, and showing or hiding is noticed either way.
void Node::markForPainting() const
{
    StageParts& parts = stage_.parts();
    if (parts.needsPainting || isRemoved_)
        return;

    Bounds window = parts.screen();
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->isVisible_ || node->alpha_ == 0)
            return;
        // Each clipping ancestor narrows the part of the screen in which the object could be seen.
        if (node->parent_ && node->parent_->clipsChildren())
            window = window.intersected(node->parent_->contentBounds());
    }
    if (!window.intersected(contentBounds()).isEmpty())
        parts.requestPainting();
}

// Stops at the first group whose bounds are already unknown, so moving many children of one group
// walks up the tree only once. This holds only while a group with known bounds never stands under
// changes that its ancestors have not been told of.
void Node::forgetAncestorBounds() const
{
    // Where a group's bounds are unknown, so are those of all groups that depend on them.
    for (const Group* group = parent_; group && group->areChildBoundsKnown_; group = group->parent_)
        group->areChildBoundsKnown_ = false;
}

void Node::toFront()
{
    if (parent_)
        parent_->insert(*this);
}

// Index 0 is the back: hit testing reads the children from the end.
void Node::toBack()
{
    if (parent_)
        parent_->insertAt(0, *this);
}

void Node::detach()
{
    if (!parent_)
        return;
    // Must come before `parent_` is cleared, because the walk starts there.
    forgetAncestorBounds();
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

// Lists an object before its children. `takeOffStage` works on this list, so listeners that change
// the tree do not disturb its loops.
void Node::collectSubtree(std::vector<Node*>& nodes)
{
    nodes.push_back(this);
    if (const Group* group = asGroup()) {
        for (Node* child : group->children_)
            child->collectSubtree(nodes);
    }
}

void Node::remove()
{
    // Tested before the parent, because a removed object may have none: a second call then returns
    // quietly instead of throwing as for the root.
    if (isRemoved_)
        return;
    if (!parent_)
        throw std::logic_error("the stage's root cannot be removed");
    takeOffStage(true);
}

void Node::takeOffStage(bool tellsListeners)
{
    // Must come first: once the object is detached or marked as removed, its visible place can no
    // longer be found.
    markForPainting();
    detach();
    // Only the top object is handed over; its descendants are still attached to it.
    if (isOwnedByTree_)
        stage_.parts().removed.emplace_back(this);

    std::vector<Node*> nodes;
    collectSubtree(nodes);
    // The whole subtree is marked before any listener runs, so a listener that removes another
    // object of it has no effect.
    for (Node* node : nodes)
        node->isRemoved_ = true;

    // All are told before any lifetime ends, so that a listener can still use its Refs to the others.
    std::exception_ptr failure;
    for (Node* node : nodes) {
        try {
            if (tellsListeners && node->listeners_)
                node->listeners_->removal.emit();
        } catch (...) {
            // The remaining listeners are still told and all lifetimes still end. If several
            // throw, the last exception is the one passed on.
            failure = std::current_exception();
        }
    }
    for (Node* node : nodes)
        node->lifetime.end();
    if (failure)
        std::rethrow_exception(failure);
}

bool Node::isRemoved() const
{
    return isRemoved_;
}

Node::Listeners& Node::listeners()
{
    // Made on first use, so most code that reads `listeners_` directly must expect null, as the
    // touch router does.
    if (!listeners_)
        listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

Handle Node::onTouch(std::function<bool(const TouchEvent&)> listener)
{
    return listeners().touches.subscribe(lifetime, std::move(listener));
}

Handle Node::onTap(std::function<bool(const TapEvent&)> listener)
{
    return listeners().taps.subscribe(lifetime, std::move(listener));
}

Handle Node::onWheel(std::function<bool(const WheelEvent&)> listener)
{
    return listeners().wheels.subscribe(lifetime, std::move(listener));
}

// Taps are delivered apart from touches, so each needs a consumer of its own. Wheel events still
// pass.
void Node::swallowTouches()
{
    onTouch([](const TouchEvent&) { return true; });
    onTap([](const TapEvent&) { return true; });
}

Handle Node::onRemoved(std::function<void()> listener)
{
    return listeners().removal.subscribe(lifetime, std::move(listener));
}

Handle Node::animate(Transition transition)
{
    return stage_.parts().animator.start(*this, std::move(transition));
}

void Node::cancelTransitions()
{
    stage_.parts().animator.cancelOf(*this);
}

} // namespace platform
