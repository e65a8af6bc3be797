#pragma once

#include <optional>
#include <vector>

#include "platform/core/transform.h"

namespace platform {

class Node;

/// An object that reaches the screen, with what its ancestors do to it.
struct DisplayItem {
    const Node* node;
    Transform toScreen;
    double alpha;
    Bounds clip;

    /// A part of the screen in which the object hides all that lies behind it.
    [[nodiscard]] std::optional<Bounds> cover() const;
};

/// Back to front.
using DisplayList = std::vector<DisplayItem>;

/// Appends what can be seen of a layer within `screen`. Hidden and far-off groups are not entered.
void appendVisible(const Node& layer, const Bounds& screen, DisplayList& list);

} // namespace platform
