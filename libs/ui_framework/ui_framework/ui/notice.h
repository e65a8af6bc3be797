#pragma once

#include <optional>
#include <string>

#include "platform/display/picture.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/caption.h"

// What the empty-state block and the info block share: a centred column of a picture, a title, a description and a
// button.
namespace ui_framework {

struct Theme;

struct NoticeConfig {
    double x = 0;
    double y = 0;
    std::optional<double> width; ///< The texts wrap at it.
};

struct NoticeImage {
    bool isActive = true;
    std::optional<std::string> fileName;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<platform::Color> color; ///< The tint.
};

struct NoticeStyle {
    NoticeStyle(const Theme& theme, bool isIos, std::optional<double> width);

    NoticeImage image;
    Caption title;
    Caption description;
    ButtonOptions button;
};

/// Draws the picture with its top edge at the column's origin.
platform::Picture& drawNoticeImage(platform::Group& column, NoticeImage image, const NoticeImage& style);

/// Puts a node's top edge `gap` below the bottom of another in the same group.
void placeUnder(platform::Node& node, const platform::Node& above, double gap);

} // namespace ui_framework
