#pragma once

#include <optional>
#include <string>

#include "platform/display/group.h"
#include "platform/display/text.h"

namespace ui_framework {

/// One text of a message or popup. Whatever is left out comes from the widget's style.
struct Caption {
    std::optional<std::string> text;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    std::optional<double> width;
    std::optional<platform::Align> align;
};

[[nodiscard]] Caption completed(Caption caption, const Caption& style);

/// Draws a completed caption centred on its parent's origin.
platform::Text& drawCaption(platform::Group& parent, const Caption& caption);

} // namespace ui_framework
