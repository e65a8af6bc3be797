#pragma once

#include "ui_framework/ui/button_options.h"
#include "ui_framework/ui/style_table.h"

namespace ui_framework {

struct Theme;

/// Completes the button of a notice or a snack bar. The widget's default `config` holds only while the caller gives
/// none: one with a style, a width or a callback takes the rest from its button style, and so fits its label.
[[nodiscard]] ButtonOptions withWidgetDefaults(ButtonOptions button, ButtonOptions defaults);

/// The button styles of all looks, with the theme and fonts that stood when the toolkit was initialised. Naming a style
/// that the look lacks throws.
class ButtonStyles {
public:
    explicit ButtonStyles(const Theme& theme);

    /// The options with their look chosen and every gap filled from their style.
    [[nodiscard]] ButtonOptions complete(ButtonOptions options) const;

    // These two reach the phone looks only.
    [[nodiscard]] const ButtonOptions& getSetting(ButtonStyle style, std::optional<Look> look) const;
    void setStyle(ButtonOptions changes);

private:
    [[nodiscard]] const ButtonOptions& find(Look look, ButtonStyle style) const;

    const Config& config_;
    StyleTable<ButtonStyle, ButtonOptions> styles_;
};

} // namespace ui_framework
