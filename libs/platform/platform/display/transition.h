#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/easing.h"
#include "platform/core/event_loop.h"

namespace platform {

/// What `Node::animate` moves, and how. Properties that are left out stay as they are.
struct Transition {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> fontSize; ///< Texts only.
    Milliseconds time{500};
    Milliseconds delay{0};
    Easing easing = Easing::linear;
    std::string tag;                      ///< App-wide; see `Stage::cancelTransitions`.
    std::function<void(double)> onUpdate; ///< Gets the eased progress, after the properties were set.
    std::function<void()> onComplete;
};

} // namespace platform
