#pragma once

#include <optional>

#include "ui_framework/config.h"

namespace ui_framework {

/// The platform style that a widget is drawn in. Widgets take the toolkit's own unless their options force one; a
/// widget that has no TV look draws the Android one there.
enum class Look { android, ios, tv };

[[nodiscard]] inline Look lookOf(const Config& config)
{
    return config.isIos ? Look::ios : config.isTv ? Look::tv : Look::android;
}

/// The look that a widget without a TV look is drawn in.
[[nodiscard]] inline Look phoneLook(std::optional<Look> forced, const Config& config)
{
    return forced.value_or(lookOf(config)) == Look::ios ? Look::ios : Look::android;
}

/// The same where Android is asked for first, so that a platform that is neither counts as iOS.
[[nodiscard]] inline Look phoneLookAndroidFirst(std::optional<Look> forced, const Config& config)
{
    return phoneLook(forced.value_or(config.isAndroid ? Look::android : Look::ios), config);
}

/// And for a widget that has a TV look as well, which only Android has.
[[nodiscard]] inline Look tvLookAndroidFirst(std::optional<Look> forced, const Config& config)
{
    return forced.value_or(!config.isAndroid ? Look::ios : config.isTv ? Look::tv : Look::android);
}

} // namespace ui_framework
