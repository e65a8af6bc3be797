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
    };

    /// The object whose listener consumed the event, if one did.
    Node* deliver(const Finger& finger, TouchPhase phase);
    void lift(TouchPhase phase);
    static bool hasLeftItsHolder(const Finger& finger);
    static void deliverTap(const std::vector<Node*>& listening, Point point);

    const EventLoop& loop_;
    double tapSlop_;
    std::optional<Finger> finger_;
    Ref<Node> focus_;
};

} // namespace platform
