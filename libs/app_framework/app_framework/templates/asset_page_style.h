#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "platform/core/color.h"

namespace app_framework {

/// The measures of an asset page, in pixels. Whatever is left out comes from the run's style.
struct AssetPageStyle {
    std::optional<double> left_margin_image;
    std::optional<double> left_margin_content;
    std::optional<double> content_height;
    std::optional<double> content_width;
    std::optional<double> top_bar_height;
    std::optional<std::chrono::milliseconds> main_transition_speed;
    std::optional<std::chrono::milliseconds> image_transition_speed;
    std::optional<platform::Color> theme_color;
    std::optional<std::array<double, 3>> y_positions; ///< The page's y while the focus is in each of its three rows.
};

[[nodiscard]] AssetPageStyle completed(AssetPageStyle own, const AssetPageStyle& style);

} // namespace app_framework
