#pragma once

#include <optional>
#include <vector>

#include "platform/display/group.h"

namespace platform {

/// Follows the one finger and delivers its touches and taps, and the wheel. Call it inside an event.
///
/// A touch belongs to its holder: the object that consumed its beginning, or the one that was given the focus since.
/// When the holder leaves, because it is removed or because `cancelIn` is told that its part of the tree leaves, the
/// touch ends for it, and the rest of that touch (moves, the lift and the tap) reaches nothing.
///
/// What a lift does belongs to what the touch began on. Without the focus, the lift reaches only objects that heard the
/// beginning, and the tap only objects that lay under it; each must still be the same object, not one built since in
/// its place. So a finger that comes to rest on something, or under which a list is drawn anew, performs nothing.
class TouchRouter {
public:
    TouchRouter(const EventLoop& loop, double tapSlop) : loop_(loop), tapSlop_(tapSlop) {}

    /// `layer` is the one that takes input now. A touch that began in another is cancelled.
    void touch(Group& layer, TouchPhase phase, Point point);
    void wheel(Group& layer, WheelEvent event);
    void cancel();
    /// Ends the present touch when its holder lies in `part`: the holder hears `cancelled`.
    void cancelIn(const Node& part);

    void setFocus(Node* node);
    [[nodiscard]] Node* focus() const { return focus_.get(); }

private:
    struct Finger {
        Group* layer;
        Point start;
        Point last;
        bool mayTap = true;
        /// None until something consumes the beginning or takes the focus; empty once that is removed.
        std::optional<Ref<Node>> holder;
        /// The touch ended for its holder while the finger stayed down.
        bool hasEndedForHolder = false;
        /// What lay under the finger when the touch began, and those of them that heard the beginning: the objects in
        /// front of the one that consumed it, and that one.
        std::vector<Ref<Node>> beganUnder;
        std::vector<Ref<Node>> beganOn;
    };

    void begin(Group& layer, Point point);
    /// The objects that hear a phase, in order.
    [[nodiscard]] std::vector<Node*> routeOf(const Finger& finger, TouchPhase phase) const;
    /// The object whose listener consumed the event, if one did.
    Node* deliver(const Finger& finger, TouchPhase phase, const std::vector<Node*>& route);
    Node* deliver(const Finger& finger, TouchPhase phase) { return deliver(finger, phase, routeOf(finger, phase)); }
    void lift(TouchPhase phase);
    static bool hasLeftItsHolder(const Finger& finger);
    static void deliverTap(const std::vector<Node*>& listening, Point point);

    const EventLoop& loop_;
    double tapSlop_;
    std::optional<Finger> finger_;
    Ref<Node> focus_;
};

} // namespace platform
