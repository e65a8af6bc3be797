#pragma once

#include "app/ui/picture_part.h"

namespace fuvo {

/// A piece of news: one line of title and three of description, with its picture on the right.
class NewsRow : public Component {
public:
    struct Options {
        Box config;
        RemotePicture image;
        TextPart title;
        TextPart description;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        PictureLook image;
        TextLook title;
        TextLook description;
    };

    NewsRow(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);
};

} // namespace fuvo
