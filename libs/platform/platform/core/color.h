#pragma once

#include <variant>

namespace platform {

/// Components from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    [[nodiscard]] static constexpr Color fromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }

    [[nodiscard]] constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }

    bool operator==(const Color&) const = default;
};

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color transparent{0, 0, 0, 0};

/// A vertical blend of two colours over an object's height.
struct Gradient {
    Color top;
    Color bottom;

    bool operator==(const Gradient&) const = default;
};

using Paint = std::variant<Color, Gradient>;

} // namespace platform
