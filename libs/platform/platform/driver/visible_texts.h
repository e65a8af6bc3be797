#pragma once

#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

class Stage;

struct VisibleText {
    std::string text;
    Bounds bounds; ///< Its largest piece that is neither clipped nor covered.
    bool isWhole = false;
    bool isInAlert = false;

    bool operator==(const VisibleText&) const = default;
};

/// The texts of the app and of a system alert that a customer can see some of, back to front.
[[nodiscard]] std::vector<VisibleText> visibleTexts(const Stage& stage);

} // namespace platform
