#pragma once

#include <optional>
#include <string>

#include "app/ui/component.h"

namespace fuvo {

/// A heading of a feed, as wide as the screen: capitals, a glyph after them and, when it leads on, a chevron.
class FeedTitle : public Component {
public:
    struct Options {
        std::string title;
        std::optional<double> fontSize;
        std::optional<platform::Color> color; ///< Black when left out.
        std::string icon;
        std::optional<platform::Color> iconColor; ///< The primary colour when left out.
        bool is_more = false;
    };

    FeedTitle(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    /// The height of its row, which grows for a title of several lines.
    [[nodiscard]] static double rowHeight(ui_framework::Ui& ui, const Options& options);
};

} // namespace fuvo
