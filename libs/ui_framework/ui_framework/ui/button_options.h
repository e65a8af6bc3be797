#pragma once

#include <optional>
#include <string>

#include "platform/display/text.h"
#include "ui_framework/ui/callback.h"
#include "ui_framework/ui/look.h"
#include "ui_framework/ui/touch_effect.h"

namespace ui_framework {

/// The phone looks have all but the last two; the TV look has `flat`, `standard` and `settings`.
enum class ButtonStyle { flat, flatFill, raised, raisedFill, floating, icon, back, standard, settings };

enum class ButtonRenderer { standard, icon, androidBack, iosBack, floating, flatTv, standardTv, settingsTv };

/// As a button's width: as wide as its content and margins need.
inline constexpr double fitContent = 1;

/// Taken whole from the caller or whole from the style.
struct ButtonShadow {
    bool isActive = false;
    std::optional<double> offset;
    std::optional<double> strokeWidth;
};

inline constexpr ButtonShadow noShadow{};

struct ButtonConfig {
    std::optional<ButtonStyle> style; ///< `flat` when left out.
    std::optional<ButtonRenderer> renderer;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> minWidth;
    std::optional<double> maxWidth;
    std::optional<double> margin;
    std::optional<double> cornerRadius;
    std::optional<double> radius; ///< Of a floating button.
    std::optional<platform::Color> color;
    std::optional<platform::Color> strokeColor;
    std::optional<ButtonShadow> shadow;
    std::optional<TouchEffect> touchEffect;
    std::optional<platform::Color> touchEffectColor;
    std::optional<RippleSettings> touchEffectConfig;
    bool isActive = true;
    std::string tag;
    TouchCallback touchCallback;
};

struct ButtonLabel {
    std::optional<std::string> text; ///< Drawn in capitals in the Android look, else with a capital initial.
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    std::optional<platform::Align> align;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<bool> isActive;
};

struct ButtonIcon {
    std::optional<std::string> text;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    std::optional<platform::Align> align;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<bool> isActive;
    std::optional<platform::Color> background_color; ///< Draws a backdrop, by default as large as the font.
    std::optional<double> background_width;
    std::optional<double> background_height;
    std::optional<double> background_radious;
};

struct ButtonImage {
    std::optional<std::string> file;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<platform::Color> color;
    std::optional<bool> isActive;
};

/// Sizes are pixels and positions count from the button's centre. Whatever is left out comes from the style.
struct ButtonOptions {
    std::optional<Look> look;
    ButtonConfig config;
    ButtonLabel label;
    ButtonIcon icon;
    ButtonImage image;
};

/// Fills what `options` leaves out from `defaults`: for a widget with button defaults of its own.
[[nodiscard]] ButtonOptions completed(ButtonOptions options, const ButtonOptions& defaults);

} // namespace ui_framework
