#pragma once

#include <string>

#include "app/ui/picture_part.h"

namespace fuvo {

/// A square picture, such as a favourite store's logo, as high as a banner.
class HomeSquare : public Component {
public:
    struct Options {
        platform::Point config;
        PicturePart image;
        std::string name; ///< Raised, along the picture's lower edge.
    };

    struct Setting {
        double width = 0;
        double height = 0;
        PictureLook image;
        TextLook title;
    };

    HomeSquare(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);
};

} // namespace fuvo
