#pragma once

#include "ui_framework/libs/scroll_view/scroll_item.h"

namespace ui_framework {

struct GridMetrics {
    double viewWidth = 0;
    int columns = 1;
    double itemWidth = 0;
    double itemXOffset = 0;
    double horizontalSpacing = 0;
    double verticalSpacing = 0;
    double topMargin = 0;
};

/// Places items in lines: plain ones side by side in columns, headers and carousels each on a line of their own.
/// `top` is the view's top edge, as an offset from its centre.
class ItemLayout {
public:
    struct Placed {
        bool opensLine = false;
        double addedHeight = 0;
    };

    explicit ItemLayout(const GridMetrics& grid) : grid_(grid) {}

    /// Places the last of `items`.
    Placed placeLast(const ScrollItems& items, double top);

    /// Appends a tile to a carousel and places it.
    void appendTile(ScrollItem& carousel, std::shared_ptr<ScrollItem> tile) const;

    /// Numbers the items anew and packs them into the grid, without spacing.
    void pack(const ScrollItems& items, double top) const;

    void reset() { column_ = 1; }

    [[nodiscard]] double contentHeight(const ScrollItems& items) const;
    [[nodiscard]] double itemWidth() const { return grid_.itemWidth; }

private:
    [[nodiscard]] double columnCenter(int column) const;

    GridMetrics grid_;
    int column_ = 1;
    double lineCenter_ = 0;
};

} // namespace ui_framework
