#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ui/component.h"

namespace ui_framework {
class ScrollRow;
class ScrollView;
} // namespace ui_framework

namespace fuvo {

/// A category of a store's menu, as the strip names it.
struct CategoryStripItem {
    std::string title;
    std::string object_id;
    bool is_active = false;
    double reference_y_pos = 0; ///< Where its header lies in the menu's content.
};

/// The strip above a store's menu: a search button and the categories, of which the one being read is on. It is as
/// wide as the screen, and its origin is its top left corner.
class FilterList : public Component {
public:
    struct Options {
        Box config; ///< The size is that of each chip.
        std::function<void(const CategoryStripItem&)> touchCallback;
        std::function<void()> searchTouchCallback;
    };

    /// The size of a chip.
    struct Setting {
        double width = 0;
        double height = 0;
    };

    FilterList(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);

    /// Replaces the chips, and switches the first on.
    void addData(std::vector<CategoryStripItem> items);
    [[nodiscard]] const std::vector<CategoryStripItem>& items() const { return items_; }

    /// Switches one chip on, counted from 1, and brings it into view. A tap alone does neither.
    void scrollToIndex(int index);

    /// Follows the menu, whose position is 0 at its top and falls as it is scrolled.
    void setPositionBasedOnListY(double y);

private:
    void drawChip(ui_framework::ScrollRow& row, std::size_t position);

    Setting chipSize_;
    std::function<void(const CategoryStripItem&)> onChipTouched_;
    ui_framework::ScrollView* list_ = nullptr;
    std::vector<CategoryStripItem> items_;
    double lastFollowedY_ = 0;
};

} // namespace fuvo
