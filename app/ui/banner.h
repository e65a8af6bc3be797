#pragma once

#include <optional>
#include <string>

#include "app/ui/picture_part.h"

namespace fuvo {

/// A promotion's picture with a raised title, over a strip that holds its description.
class Banner : public Component {
public:
    enum class Style {
        wide,
        small, ///< A square as high as the wide one.
    };

    struct Config {
        Style style = Style::wide;
        double x = 0;
        double y = 0;
        std::optional<double> width; ///< Of the texts and the strip; the picture has its own.
        bool shadow = true;
    };

    /// Darkens the picture under the texts.
    struct Overlay {
        bool isActive = false;
        platform::Color color = platform::black.withAlpha(0.2);
    };

    /// A yellow badge in the top left corner, drawn when it has a text.
    struct DeliveryTime {
        std::string text;
        std::string fileName = "app/images/clock.png";
        std::optional<platform::Color> color;
    };

    struct Options {
        Config config;
        PicturePart image;
        TextPart title;
        TextPart description;
        Overlay overlay;
        TextPart sub_title{.isActive = false};
        std::optional<double> subTitleY;
        DeliveryTime delivery_time;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        PictureLook image;
        TextLook title;
        TextLook description;
        TextLook sub_title;
        double subTitleY = 0;
    };

    Banner(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui, Style style = Style::wide);

private:
    void drawDeliveryTime(const DeliveryTime& badge);
    /// Answers the strip's height, 0 when there is none.
    double drawDescription(const TextPart& description);

    Setting setting_;
};

} // namespace fuvo
