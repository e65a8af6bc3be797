#pragma once

#include "platform/core/color.h"
#include "platform/services/random.h"

namespace ui_framework {

/// A random opaque colour, for showing where a layout put things.
[[nodiscard]] inline platform::Color debugColor(platform::Random& random)
{
    const auto share = [&random] { return random.between(1, 100) / 100.0; };
    return {share(), share(), share()};
}

} // namespace ui_framework
