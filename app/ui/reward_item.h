#pragma once

#include <optional>

#include "app/data/records/loyalty.h"
#include "app/ui/picture_part.h"

namespace fuvo {

/// A loyalty reward: its name over its picture, and under that a badge with its price in points and what is left.
class RewardItem : public Component {
public:
    struct PriceBadge {
        double points = 0;
        bool isActive = true;
        bool is_available = false;      ///< The customer can afford it.
        std::optional<double> progress; ///< From 0 to 1; draws a bar along the badge's lower edge.
        std::optional<double> fontSize;
    };

    struct Options {
        Box config;
        RewardState state = RewardState::ready; ///< Only a ready reward has the badge.
        PicturePart image;                      ///< Only a remote picture is drawn.
        TextPart title;
        PriceBadge price;
        int stock = 0;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        PictureLook image;
        TextLook title;
        TextLook price;
    };

    RewardItem(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);

private:
    void drawBadge(const PriceBadge& price, int stock);

    Setting setting_;
};

} // namespace fuvo
