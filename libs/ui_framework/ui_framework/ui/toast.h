#pragma once

#include <optional>

#include "platform/core/event_loop.h"
#include "ui_framework/ui/caption.h"
#include "ui_framework/ui/look.h"

namespace ui_framework {

struct ToastConfig {
    std::optional<double> x; ///< The bubble's centre; low in the middle of the screen when left out.
    std::optional<double> y;
    std::optional<platform::Color> color;
    std::optional<double> roundCorner;
    platform::Milliseconds timeout{2000}; ///< How long it is fully shown.
    platform::Milliseconds delay{0};
};

/// A short-lived bubble of text above everything else. It belongs to no screen and takes no touches.
struct ToastOptions {
    std::optional<Look> look;
    ToastConfig config;
    Caption label;
};

} // namespace ui_framework
