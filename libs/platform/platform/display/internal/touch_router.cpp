/*
 * Turns the phases of one finger into touch and tap events for the objects under it. `touch` keeps
 * the state in `finger_`, gathers a route of objects by hit testing and offers the event along it
 * until one consumes it. The beginning records who holds the touch and what may hear its lift and
 * tap, and later phases are checked against that record. Listeners may call back into the router,
 * so the finger is copied or taken out of `finger_` before they run.
 */
#include "platform/display/internal/touch_router.h"

#include <algorithm>
#include <span>

#include "platform/display/internal/node_listeners.h"
#include "platform/display/text_field.h"

namespace platform {
namespace {

// Stops at the first object already in the route, since its ancestors were added with it. If A
// lies in front of B in group G, the route is A, G, G's ancestors, then B: G hears the event
// before B does.
void addWithAncestors(Node& hit, std::vector<Node*>& route)
{
    for (Node* node = &hit; node && std::ranges::find(route, node) == route.end(); node = node->parent())
        route.push_back(node);
}

void collectHits(Node& node, Point inParent, std::vector<Node*>& route)
{
    const bool isShown = node.isVisible() && node.alpha() > 0;
    // A hidden object that is hit testable can be hit itself, but its children are not visited.
    if (!isShown && !node.isHitTestable())
        return;
    const auto toLocal = node.transformToParent().inverse();
    const auto bounds = node.localBounds();
    // A transform without an inverse maps no point back, so the object and everything in it are
    // passed over.
    if (!toLocal || !bounds || bounds->isEmpty())
        return;
    const Point point = toLocal->map(inParent);
    if (!bounds->contains(point))
        return;

    const Group* group = node.asGroup();
    if (group && isShown) {
        // Later children lie in front, so they are visited first.
        for (auto child = group->children().rbegin(); child != group->children().rend(); ++child)
            collectHits(**child, point, route);
    }
    // A group is hit through its children: the gaps between them are not part of it.
    if (!group || node.isHitTestable() || dynamic_cast<const TextField*>(group))
        addWithAncestors(node, route);
}

bool liesIn(const Node& node, const Node& part)
{
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == &part)
            return true;
    }
    return false;
}

/// The objects that hear an event at a point, in order.
std::vector<Node*> routeAt(Group& layer, Point point)
{
    std::vector<Node*> route;
    collectHits(layer, point, route);
    return route;
}

std::vector<Ref<Node>> refsTo(std::span<Node* const> nodes)
{
    return std::vector<Ref<Node>>(nodes.begin(), nodes.end());
}

/// Keeps those of `route` that are among `kept`, as the very objects that were kept.
void keepOnly(std::vector<Node*>& route, const std::vector<Ref<Node>>& kept)
{
    std::erase_if(route, [&kept](Node* node) {
        return std::ranges::none_of(kept, [node](const Ref<Node>& ref) { return ref.get() == node; });
    });
}

} // namespace

void TouchRouter::touch(Group& layer, TouchPhase phase, Point point)
{
    if (phase == TouchPhase::began) {
        // Ends a touch that never got its lift, so that its listeners hear `cancelled` before a
        // new one starts.
        cancel();
        focus_ = {};
        finger_ = Finger{&layer, point, point};
    }
    if (!finger_)
        return;
    if (phase == TouchPhase::cancelled || finger_->layer != &layer) {
        cancel();
        return;
    }
    // The finger is kept until it lifts, though nobody hears it any more. Dropping it sooner would
    // lose the record that the touch has ended for its holder.
    if (hasLeftItsHolder(*finger_)) {
        if (phase == TouchPhase::ended)
            lift(phase);
        return;
    }

    finger_->last = point;
    // Once false it stays false, even if the finger returns. With a slop of 10, an offset of (6,
    // 8) is exactly 10 away and may still tap, while (6, 9) may not.
    if (std::hypot(point.x - finger_->start.x, point.y - finger_->start.y) > tapSlop_)
        finger_->mayTap = false;
    if (phase == TouchPhase::began) {
        begin(layer, point);
        return;
    }
    if (phase != TouchPhase::ended) {
        deliver(Finger{*finger_}, phase);
        return;
    }

    // Worked out before the lift, because `lift` empties `finger_` and its listeners may change
    // the tree.
    std::vector<Node*> listening = finger_->mayTap ? routeAt(layer, point) : std::vector<Node*>{};
    std::erase_if(listening, [](Node* node) { return !node->listeners_ || !node->listeners_->taps.hasListeners(); });
    keepOnly(listening, finger_->beganUnder);
    const Finger lifted = *finger_;
    lift(phase);
    // A holder that went with the lift, as a popup that closes itself, takes the tap along.
    if (!hasLeftItsHolder(lifted))
        deliverTap(listening, point);
}

void TouchRouter::begin(Group& layer, Point point)
{
    const std::vector<Node*> route = routeAt(layer, point);
    finger_->beganUnder = refsTo(route);
    Node* consumer = deliver(Finger{*finger_}, TouchPhase::began, route);
    // A listener may have cancelled the touch while hearing its beginning.
    if (!finger_)
        return;
    // Includes the consumer itself: if B consumes in the route A, B, C, then `beganOn` is A and B.
    const auto heard = consumer ? std::ranges::find(route, consumer) + 1 : route.end();
    finger_->beganOn = refsTo({route.begin(), heard});
    // A listener that took the focus during the delivery is the holder already and stays so.
    if (!finger_->holder && consumer)
        finger_->holder = Ref<Node>(*consumer);
}

void TouchRouter::cancel()
{
    if (finger_)
        lift(TouchPhase::cancelled);
}

void TouchRouter::cancelIn(const Node& part)
{
    if (!finger_ || !finger_->holder || hasLeftItsHolder(*finger_))
        return;
    Node& holder = **finger_->holder;
    if (!liesIn(holder, part))
        return;
    // Set before the delivery, so that a nested `cancelIn` returns at once and `setFocus` cannot
    // hand the touch on.
    finger_->hasEndedForHolder = true;
    // The focus makes `routeOf` answer with the holder alone, wherever the finger is.
    focus_ = holder;
    deliver(Finger{*finger_}, TouchPhase::cancelled);
    focus_ = {};
}

void TouchRouter::setFocus(Node* node)
{
    if (node && finger_ && hasLeftItsHolder(*finger_))
        return; // What is left of the touch belongs to nobody.
    focus_ = node;
    if (node && finger_)
        finger_->holder = Ref<Node>(*node);
}

bool TouchRouter::hasLeftItsHolder(const Finger& finger)
{
    return finger.hasEndedForHolder || (finger.holder && !*finger.holder);
}

// Needs a finger to be down. It is taken out first, so a listener that calls `cancel` finds
// nothing to end, while the focus stays until the delivery is over because `routeOf` needs it.
void TouchRouter::lift(TouchPhase phase)
{
    const Finger finger = *std::exchange(finger_, std::nullopt);
    if (!hasLeftItsHolder(finger))
        deliver(finger, phase);
    focus_ = {};
}

std::vector<Node*> TouchRouter::routeOf(const Finger& finger, TouchPhase phase) const
{
    if (focus_)
        return {focus_.get()};
    std::vector<Node*> route = routeAt(*finger.layer, finger.last);
    // Something that the finger only came to rest on did not have the touch begin on it.
    if (phase == TouchPhase::ended)
        keepOnly(route, finger.beganOn);
    return route;
}

Node* TouchRouter::deliver(const Finger& finger, TouchPhase phase, const std::vector<Node*>& route)
{
    TouchEvent event{phase, finger.last.x, finger.last.y, finger.start.x, finger.start.y, loop_.now()};
    for (Node* node : route) {
        event.target = node;
        if (node->listeners_ && node->listeners_->touches.emit(event))
            return node;
    }
    return nullptr;
}

// Each object in `listening` must have listeners, as `touch` has made sure by its filter.
void TouchRouter::deliverTap(const std::vector<Node*>& listening, Point point)
{
    for (Node* node : listening) {
        // A popup that the touch has just closed must not let the tap fall through to the screen behind it.
        if (node->isRemoved() || node->listeners_->taps.emit({point.x, point.y, node}))
            return;
    }
}

void TouchRouter::wheel(Group& layer, WheelEvent event)
{
    for (Node* node : routeAt(layer, {event.x, event.y})) {
        event.target = node;
        if (node->listeners_ && node->listeners_->wheels.emit(event))
            return;
    }
}

} // namespace platform
