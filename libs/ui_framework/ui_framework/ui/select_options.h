#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui_framework/ui/caption.h"

namespace ui_framework {

struct SelectItem {
    std::string title;
    std::optional<std::string> description;
    bool isCategory = false; ///< A header. In single choice it can be chosen like any row, unless it is inactive.
    bool line = false;       ///< A header's rule; the next is an ordinary row's.
    bool line_is_active = false;
    bool isActive = true;
    bool switchIsOn = false;
    bool auto_height = false;
    std::optional<double> height;
    std::optional<platform::Align> title_align;
    std::optional<std::string> title_font;
    std::optional<double> title_font_size;
    std::optional<platform::Color> title_color;
    std::optional<platform::Align> description_align;
    std::optional<platform::Color> description_color;
    std::any payload; ///< The caller's own; it comes back with the choice.
};

struct SelectChoice {
    SelectItem data;
    int index = 0; ///< Its position in `items`, from 1, headers counted.
};

using SelectChoices = std::vector<SelectChoice>;

struct SelectConfig {
    std::optional<double> x; ///< The screen's centre when left out.
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height; ///< How far below the top of the screen the sheet rests.
    std::optional<platform::Color> color;
    int columns = 1;
    int limit_of_selection = 999;
    bool require_selection = false; ///< The back key and the dim layer do not close the sheet.
};

struct SelectButtonLabel {
    std::optional<std::string> text;
    std::optional<platform::Color> color;
};

struct SelectCancel {
    std::optional<bool> isActive;
    SelectButtonLabel label;
    std::function<void()> callback; ///< Runs before the sheet closes.
};

struct SelectConfirm {
    std::optional<bool> isActive; ///< Makes the sheet one of multiple choice, which needs the callback.
    SelectButtonLabel label;

    /// Gets the rows that were given switched on, then the others in the order of their taps.
    std::function<void(const SelectChoices&)> callback;
};

struct SelectOptions {
    SelectConfig config;
    Caption title;
    std::vector<SelectItem> items;
    SelectCancel cancel;
    SelectConfirm confirm;
    std::function<void(const SelectChoice&)> callback; ///< Single choice.
};

} // namespace ui_framework
