#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/color.h"

namespace ui_framework {

/// The palette. Read a colour as a member (`ui.colors.accent`), or by a name that comes from data with `find`.
class Colors {
public:
    using Color = platform::Color;

    explicit Colors(bool isIos);

    Color transparent;
    Color red, redLite, redDark;
    Color blueExtraLite, blueLite, blue, blueDark;
    Color grayLite, gray, grayDark, grayDarkExtra;
    Color white, yellow, orange, pink;
    Color greenExtraLite, greenLite, green, greenDark;
    Color black, blackDark, blackLite;

    /// Places for an app's own colours. They are black, and unknown to `find`, until they are added.
    Color primary, accent, theme, purple, purpleDark, tealDark, buttonBg;

    [[nodiscard]] std::optional<Color> find(std::string_view name) const;

    /// Stores a colour under any name, replacing the one that had it.
    void add(std::string_view name, Color color);

private:
    std::map<std::string, Color, std::less<>> byName_;
};

} // namespace ui_framework
