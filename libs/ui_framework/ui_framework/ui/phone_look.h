#pragma once

#include <optional>

#include "ui_framework/config.h"
#include "ui_framework/ui/look.h"

namespace ui_framework {

/// For widgets with only the two phone looks: whether the forced look, or else the toolkit's, is that of iOS.
[[nodiscard]] inline bool isIosLook(const Config& config, std::optional<Look> forced)
{
    return forced ? forced == Look::ios : config.isIos;
}

} // namespace ui_framework
