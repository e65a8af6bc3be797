#pragma once

#include <optional>
#include <vector>

#include "platform/display/group.h"

namespace platform {

/// Follows the one finger and delivers its touches and taps, and the wheel. Call it inside an event.
class TouchRouter {
public:
    TouchRouter(const EventLoop& loop, double tapSlop) : loop_(loop), tapSlop_(tapSlop) {}

    /// `layer` is the one that takes input now. A touch that began in another is cancelled.
    void touch(Group& layer, TouchPhase phase, Point point);
    void wheel(Group& layer, WheelEvent event);
    void cancel();

    void setFocus(Node* node) { focus_ = node; }
    [[nodiscard]] Node* focus() const { return focus_.get(); }

private:
    struct Finger {
        Group* layer;
        Point start;
        Point last;
        bool mayTap = true;
    };

    void deliver(const Finger& finger, TouchPhase phase);
    void lift(TouchPhase phase);
    static void deliverTap(const std::vector<Node*>& listening, Point point);

    const EventLoop& loop_;
    double tapSlop_;
    std::optional<Finger> finger_;
    Ref<Node> focus_;
};

} // namespace platform
