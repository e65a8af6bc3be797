#pragma once

#include "platform/display/group.h"
#include "platform/display/shape.h"

namespace ui_framework {

/// The faint rule just inside the bottom edge of an iOS bar. It is one pixel high at every density.
inline void drawHairline(platform::Group& bar, platform::Size size)
{
    bar.add<platform::Rect>(
        {.y = size.height / 2 - 1, .width = size.width, .height = 1, .fill = platform::black.withAlpha(0.1)});
}

} // namespace ui_framework
