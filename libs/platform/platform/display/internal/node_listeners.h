#pragma once

#include "platform/core/signal.h"
#include "platform/display/node.h"

namespace platform {

/// Made on first use: most objects listen to nothing.
struct Node::Listeners {
    Signal<bool(const TouchEvent&)> touches;
    Signal<bool(const TapEvent&)> taps;
    Signal<bool(const WheelEvent&)> wheels;
    Signal<void()> removal;
};

} // namespace platform
