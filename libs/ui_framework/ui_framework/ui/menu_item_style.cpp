/*
 * Builds the common look of menu buttons from the theme and lays a caller's own settings over such
 * a style.
 */
#include "ui_framework/ui/menu_item_style.h"

#include "ui_framework/theme.h"
#include "ui_framework/ui/inherit.h"

namespace ui_framework {

// Values in `own` win; `style` fills only the gaps, inside the nested button options too.
MenuItemStyle completed(MenuItemStyle own, const MenuItemStyle& style)
{
    own.button = completed(std::move(own.button), style.button);
    inherit(own, style, &MenuItemStyle::iconColorInActive, &MenuItemStyle::labelColorInActive);
    return own;
}

MenuItemStyle tabStyle(const Theme& theme, Look look)
{
    const auto px = [&](double units) { return theme.screen.toPx(units); };
    const bool isIos = look == Look::ios;
    const platform::Color primary = theme.config.primaryColor;
    // Any look but iOS takes the second number of each pair, so Android labels have size 9 at 15
    // units, not 10 at 14.
    return {
        .button =
            {.look = look,
             .config = {.style = ButtonStyle::icon, .height = px(44)},
             .label = {.fontSize = px(isIos ? 10 : 9), .color = primary, .y = px(isIos ? 14 : 15), .isActive = true},
             .icon = {.fontSize = px(28), .color = primary, .y = px(-4)}},
        .iconColorInActive = theme.colors.blackLite,
        .labelColorInActive = theme.colors.blackLite,
    };
}

} // namespace ui_framework
