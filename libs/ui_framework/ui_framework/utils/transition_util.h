#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/easing.h"
#include "platform/core/event_loop.h"

namespace platform {
class Shape;
class Stage;
} // namespace platform

/// Fades a shape's fill from one colour to another. A fade stops with its shape.
namespace ui_framework::transition_util {

struct ColorTween {
    platform::Color startColor;
    platform::Color endColor;
    platform::Milliseconds time{300};
    platform::Easing transition = platform::Easing::linear;
    std::string tag = "default"; ///< A fade that ends stops every other one with its tag.
};

void start(platform::Shape& shape, const ColorTween& tween);
void cancel(platform::Stage& stage, std::string_view tag);

} // namespace ui_framework::transition_util
