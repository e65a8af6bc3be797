#pragma once

#include <optional>
#include <string>

#include "ui_framework/ui/button_options.h"
#include "ui_framework/ui/switch.h"

namespace ui_framework {

enum class RowStyle { standard, settingsCategory, settings, withActions };

/// The first draws one control at the right end, the second all that are on.
enum class RowDrawing { androidSettings, withActions };

enum class RowEdge { bottom, top };

struct RowConfig {
    std::optional<RowStyle> style; ///< `standard` when left out.
    std::optional<RowDrawing> renderer;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height; ///< A description adds its font size, except in a category row.
    std::optional<double> margin;
    std::optional<platform::Color> color;
    bool isActive = true;
    TouchCallback touchCallback;
};

struct RowTitle {
    std::optional<bool> isActive; ///< No style sets it: a title is drawn only when asked for.
    std::optional<std::string> text;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    std::optional<double> width; ///< Both texts wrap at this, less the margins and the controls.
    std::optional<platform::Align> align;
    std::optional<double> y;
    std::optional<bool> upper;
};

struct RowDescription {
    std::optional<bool> isActive;
    std::optional<std::string> text;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    std::optional<platform::Align> align;
};

struct RowButton {
    std::optional<bool> isActive;
    std::optional<ButtonStyle> style;
    std::optional<std::string> text;
    std::optional<std::string> icon;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    std::optional<double> margin;
    std::optional<platform::Align> align;
    std::optional<double> x;
    TouchCallback touchCallback;
};

struct RowArrow {
    std::optional<bool> isActive;
    std::optional<std::string> text;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    std::optional<double> margin;
};

struct RowLine {
    std::optional<bool> isActive;
    std::optional<double> height;
    std::optional<platform::Color> color;
    std::optional<RowEdge> align;
};

/// Sizes are pixels. Whatever is left out comes from the style.
struct RowOptions {
    std::optional<Look> look;
    RowConfig config;
    RowTitle title;
    RowDescription description;
    std::optional<SwitchOptions> switchControl; ///< Drawn when given, unless its `isActive` is false.
    RowButton button;
    RowArrow arrow;
    RowLine line;
    bool debug = false; ///< Paints a random colour behind the row.
};

} // namespace ui_framework
