#pragma once

#include <string>

#include "platform/core/event_loop.h"
#include "platform/core/geometry.h"

namespace platform {

class Node;

enum class TouchPhase { began, moved, ended, cancelled };

/// Positions are screen pixels. `target` is the object whose listener is being called.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    Milliseconds time{};
    Node* target = nullptr;
};

struct TapEvent {
    double x = 0;
    double y = 0;
    Node* target = nullptr;
};

/// The amounts are pixels; positive ones ask for what lies to the right and below.
struct WheelEvent {
    double x = 0;
    double y = 0;
    double scrollX = 0;
    double scrollY = 0;
    Node* target = nullptr;
};

enum class KeyPhase { down, up };

/// `keyName` is "back", "up", "down", "left", "right", "center", "enter" or the character on the key.
struct KeyEvent {
    std::string keyName;
    KeyPhase phase = KeyPhase::down;
};

} // namespace platform
