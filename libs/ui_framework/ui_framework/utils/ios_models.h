#pragma once

#include <array>
#include <string_view>

namespace ui_framework {

/// What the layout needs to know of an iPhone or iPad, since iOS reports no density.
struct IosModel {
    std::string_view name;
    std::array<std::string_view, 4> identifiers;
    double pixelsPerInch = 0;
    bool needsBottomInset = false;
};

/// The model with that identifier ("iPhone13,2"); an unknown one counts as an iPhone 8.
[[nodiscard]] const IosModel& findIosModel(std::string_view identifier);

} // namespace ui_framework
