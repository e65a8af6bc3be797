#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

/// Rounds to a whole number, a half going up, for negatives too.
[[nodiscard]] inline double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright box by its edges; y grows downwards.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    [[nodiscard]] double width() const { return right - left; }
    [[nodiscard]] double height() const { return bottom - top; }
    [[nodiscard]] Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// The edges count as inside.
    [[nodiscard]] bool contains(Point point) const
    {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }

    [[nodiscard]] bool isEmpty() const { return !(left < right && top < bottom); }
    [[nodiscard]] bool encloses(const Bounds& other) const { return intersected(other) == other; }
    [[nodiscard]] Bounds grown(double margin) const
    {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }

    [[nodiscard]] Bounds united(const Bounds& other) const
    {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    /// Empty when the two do not overlap.
    [[nodiscard]] Bounds intersected(const Bounds& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    bool operator==(const Bounds&) const = default;
};

/// Distances inwards from the screen's four edges.
struct Insets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

} // namespace platform
