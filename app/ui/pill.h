#pragma once

#include "platform/display/group.h"
#include "platform/display/shape.h"

namespace fuvo {

/// The coloured ground of a label or chip, with an outline that fades downwards.
inline platform::Rect& addPill(platform::Group& parent, platform::Size size, double radius, platform::Color color)
{
    constexpr double outlinePixels = 2;
    return parent.add<platform::Rect>({.width = size.width,
                                       .height = size.height,
                                       .cornerRadius = radius,
                                       .fill = color,
                                       .stroke = platform::Gradient{color, color.withAlpha(0)},
                                       .strokeWidth = outlinePixels});
}

} // namespace fuvo
