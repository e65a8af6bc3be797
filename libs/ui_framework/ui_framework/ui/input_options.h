#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "platform/display/text_field.h"
#include "ui_framework/ui/callback.h"
#include "ui_framework/ui/look.h"
#include "ui_framework/ui/touch_effect.h"

namespace ui_framework {

/// The TV look has no `search`.
enum class InputStyle { standard, search };

enum class InputRenderer { androidDefault, androidSearch, iosDefault, androidTvDefault };

/// An input's text; once a number or decimal field was submitted, its number, or "" when it held none.
using InputValue = std::variant<std::string, double>;

/// A whole number is written without a fraction.
[[nodiscard]] std::string toText(const InputValue& value);

using EditCallback = Callback<platform::TextFieldEvent>;
using ValueCallback = Callback<InputValue>;

struct InputConfig {
    std::optional<InputStyle> style; ///< `standard` when left out.
    std::optional<InputRenderer> renderer;
    double x = 0;
    double y = 0;
    std::optional<double> width;
    std::optional<double> maxWidth;
    std::optional<double> height;
    std::optional<double> margin; ///< TV only.
    std::optional<platform::Align> align;
    platform::InputType inputType = platform::InputType::text;
    bool isSecure = false;
    bool isActive = true;
    std::optional<TouchEffect> touchEffect;
    EditCallback beganCallback;
    EditCallback edittingCallback;
    ValueCallback submittedCalllback; ///< On the return key, and when editing ends.
    std::function<void()> setFocusCalllback;
    ValueCallback removeFocusCalllback;
};

/// The touch area and the system's text field.
struct InputField {
    std::optional<double> width;
    std::optional<double> xOffset;
    std::optional<double> margin;
};

struct InputBackground {
    std::optional<platform::Color> color;
    std::optional<double> strokeWidth;
    std::optional<platform::Color> strokeColor;
    std::optional<platform::Color> activeColor;
    std::optional<platform::Color> activeStrokeColor;
    std::optional<double> cornerRadius;
};

/// The entered text. A starting value is given with `Input::setText`.
struct InputLabel {
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    std::optional<double> xOffset;
};

struct InputPlaceholder {
    std::optional<std::string> text; ///< Drawn with a capital initial.
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    std::optional<platform::Color> activeColor;
    std::optional<double> xOffset;
};

struct InputLine {
    std::optional<platform::Color> color;
    std::optional<platform::Color> activeColor;
};

/// iOS only.
struct InputIcon {
    std::optional<std::string> text;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    std::optional<double> xOffset;
    std::optional<platform::Align> align;
};

/// Sizes are pixels. Whatever is left out comes from the style.
struct InputOptions {
    std::optional<Look> look;
    InputConfig config;
    InputField input;
    InputBackground background;
    InputLabel label;
    InputPlaceholder placeholder;
    InputLine line;
    InputIcon icon;
};

} // namespace ui_framework
