#pragma once

#include <optional>

#include "ui_framework/ui/button_styles.h"
#include "ui_framework/ui/caption.h"

namespace ui_framework {

struct SnackBarConfig {
    std::optional<double> x;
    std::optional<double> y; ///< Where the slide starts.
    std::optional<double> width;
    std::optional<platform::Color> color;
    std::optional<double> roundCorner;
    platform::Milliseconds timeout{5000};
    platform::Milliseconds delay{0};
};

/// A bar that slides up from the bottom edge, stays a few seconds and slides away. It belongs to no screen.
struct SnackBarOptions {
    std::optional<Look> look;
    SnackBarConfig config;
    Caption label;
    std::optional<WidgetButtonOptions> button; ///< Drawn when given. Pressing it does not end the bar.
};

} // namespace ui_framework
