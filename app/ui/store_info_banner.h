#pragma once

#include "app/ui/component.h"

namespace fuvo {

/// The head of a store's menu: its wide picture, a line on today's opening time and its name. Without a picture the
/// texts move up to the middle of the picture's place.
class StoreInfoBanner : public Component {
public:
    struct Options {
        Box config;
        RemotePicture image;
        TextPart opening_time;
        TextPart name;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        platform::Size image;
        TextLook opening_time;
        TextLook name;
    };

    StoreInfoBanner(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);
};

} // namespace fuvo
