#pragma once

#include <any>
#include <chrono>
#include <optional>
#include <string>

#include "platform/core/color.h"

namespace app_framework {

enum class Effect { slide, none, fade, bottom, back };

struct GoToOptions {
    std::any params;
    std::optional<Effect> effect; ///< `slide` for `goTo` and `back` for `goBack` when left out.
    std::chrono::milliseconds time{400};
    bool excludeFromHistory = false;
    bool edge_back = false; ///< On iOS the scene can be dragged by its left edge. That never navigates.
};

struct FragmentOptions {
    std::any params;
    std::string tag;          ///< For `runFunction` and `removeOverlay`.
    bool is_safe = false;     ///< Puts a backdrop under the fragment that swallows touches.
    bool is_safe_fit = false; ///< The backdrop has the fragment's size, not the screen's.
    std::optional<platform::Color> is_safe_background_color;
    std::optional<std::chrono::milliseconds> is_safe_background_transition_duration;
};

struct RunOptions {
    std::string tag; ///< A fragment's tag; the scene is meant when it is empty or "scene".
    std::any params;
};

} // namespace app_framework
