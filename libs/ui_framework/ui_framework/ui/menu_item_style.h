#pragma once

#include <optional>

#include "ui_framework/ui/button_options.h"

namespace ui_framework {

struct Theme;

/// What the buttons of a tab menu or side menu have in common.
struct MenuItemStyle {
    ButtonOptions button;
    std::optional<platform::Color> iconColorInActive;
    std::optional<platform::Color> labelColorInActive;
};

[[nodiscard]] MenuItemStyle completed(MenuItemStyle own, const MenuItemStyle& style);

/// A glyph over a small label, in one of the phone looks.
[[nodiscard]] MenuItemStyle tabStyle(const Theme& theme, Look look);

} // namespace ui_framework
