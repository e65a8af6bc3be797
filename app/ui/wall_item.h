#pragma once

#include <optional>
#include <string>

#include "app/ui/picture_part.h"

namespace fuvo {

/// A product of a wall or grid: two lines of text over a square picture with the price in its corner.
class WallItem : public Component {
public:
    /// The badge needs both a text and a value above 0.
    struct PriceBadge {
        std::string text;
        std::optional<double> value;
        std::optional<double> fontSize;
    };

    struct Options {
        Box config;
        PicturePart image;
        TextPart title;       ///< Always drawn, like the next.
        TextPart description; ///< Also written across the placeholder of a product without a picture.
        PriceBadge price;
        std::string original_price;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        PictureLook image;
        TextLook title;
        TextLook description;
        TextLook price;
    };

    WallItem(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);

private:
    void drawPicture(const Options& options);
    void drawTexts(const Options& options);
    void drawPrice(const std::string& price, const std::string& formerPrice);

    [[nodiscard]] double textWidth() const;

    Setting setting_;
};

} // namespace fuvo
