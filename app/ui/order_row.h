#pragma once

#include <optional>
#include <string>

#include "app/data/records/order.h"
#include "app/ui/picture_part.h"

namespace fuvo {

/// An order's card in a list. A running order has a large time block; a finished one has its status as a last line.
class OrderRow : public Component {
public:
    struct Options {
        Box config;
        PicturePart image;             ///< The store's logo, or an icon, which is drawn smaller and dark.
        TextPart name;                 ///< Written in capitals.
        std::optional<TextPart> title; ///< In place of the name: as it stands, and level with the icon.
        TextPart order_id;
        std::optional<TextPart> products;
        TextPart status;
        TextPart time1;
        TextPart time2;
        WrittenPart<int> counter{0};           ///< Unread messages.
        std::optional<platform::Color> marker; ///< The outline.
        OrderStatus orderStatus = OrderStatus::waiting;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        double radius = 0;
        PictureLook image;
        TextLook name;
        TextLook info; ///< Of `order_id`, `products` and `status`.
        TextLook time1;
        TextLook time2;
        TextLook counter;
    };

    OrderRow(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);

private:
    void drawImage(const PicturePart& image, platform::Point centre);
    void drawInfo(const Options& options, double left);
    void drawTimeBlock(const Options& options);

    Setting setting_;
};

} // namespace fuvo
