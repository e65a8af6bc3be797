#pragma once

#include <optional>

#include "ui_framework/ui/button_options.h"
#include "ui_framework/ui/style_table.h"

namespace ui_framework {

struct Theme;

/// The button of a widget that has button defaults of its own: a notice or a snack bar. Each section the caller gives
/// is kept whole, even an empty one, and the button's style fills its gaps; so a `config` of its own leaves the
/// widget's width and style behind and fits the label. A section left out is the widget's.
struct WidgetButtonOptions {
    std::optional<Look> look;
    std::optional<ButtonConfig> config;
    std::optional<ButtonLabel> label;
    std::optional<ButtonIcon> icon;
    std::optional<ButtonImage> image;
};

/// The widget's button: each section the caller's when given, else the widget's default one.
[[nodiscard]] ButtonOptions withWidgetDefaults(WidgetButtonOptions button, ButtonOptions defaults);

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
