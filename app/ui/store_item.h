#pragma once

#include <string>
#include <vector>

#include "app/ui/picture_part.h"

namespace ui_framework {
class StackPanel;
}

namespace fuvo {

/// A store in a list: its picture with a label, its name, its terms as a row of chips, all darkened while it is closed.
class StoreItem : public Component {
public:
    struct Delivery {
        std::string text;
        bool isAvailable = false; ///< Without it neither this text, nor the waiting time, nor the minimum is drawn.
    };

    struct Options {
        Box config;
        PicturePart banner; ///< Only a remote picture is drawn.
        TextPart label;     ///< Its colour is the pill's.
        TextPart name;
        Delivery delivery;
        std::string delivery_waiting_time;
        std::string minimum_order;
        std::string distance;
        bool is_open = false;
        std::vector<std::string> tags; ///< The store's categories; those that are diets get an icon.
        bool zero_waste = false;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        PictureLook banner;
        TextLook label;
        double labelHeight = 0;
        TextLook name;
    };

    StoreItem(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);

private:
    void drawBanner(const PicturePart& banner);
    void drawLabel(const TextPart& label);
    void drawName(const TextPart& name);
    void drawChips(const Options& options);
    void drawChip(ui_framework::StackPanel& row, std::string glyph, std::string text);
    void drawIcon(ui_framework::StackPanel& row, const std::string& name, platform::Color tint);

    [[nodiscard]] double left() const { return -setting_.width / 2; }
    [[nodiscard]] double top() const { return -setting_.height / 2; }

    Setting setting_;
};

} // namespace fuvo
