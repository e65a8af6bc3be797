#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/group.h"
#include "platform/display/shape.h"

namespace ui_framework {

class ScrollRow;

/// Fills a row, whose origin is its centre. It runs each time the row comes near the view.
using RowRenderer = std::function<void(ScrollRow& row)>;

struct ScrollItemOptions {
    std::string id; ///< The item's position when empty.
    std::string tag;
    std::optional<double> height; ///< 40 units when left out.
    bool isCategory = false;      ///< A header on a line of its own.
    bool isList = false;          ///< A carousel; fill it with `insertListItem`.
    double leftPadding = 0;       ///< Carousels only, like the next.
    double spacing = 0;
    std::optional<platform::Color> backgroundColor;
    std::any data;
    RowRenderer onRender;        ///< In place of the view's `onRowRender`.
    std::function<void()> onTap; ///< In place of the view's `onRowTouch`.
};

/// One tile of a carousel.
struct ListItemOptions {
    std::optional<double> width;  ///< The view's when left out.
    std::optional<double> height; ///< 40 units when left out.
    bool focus = false;           ///< The carousel opens with this tile in its middle.
    std::any data;
    RowRenderer onRender;
    std::function<void()> onTap;
};

/// An entry of a scroll view or a tile of a carousel, drawn or not. Callers change only `data`.
struct ScrollItem {
    enum class Kind { row, category, list, listItem };
    enum class Drawing { notDrawn, queuedForDrawing, drawn, queuedForRemoval };

    Kind kind = Kind::row;
    std::string id;
    std::string tag;
    int index = 0; ///< From 1, in the view or in the carousel.
    double x = 0;  ///< The centre, as an offset from the view's centre when nothing is scrolled.
    double y = 0;
    double width = 0;
    double height = 0;
    double leftPadding = 0;
    double spacing = 0;
    bool focus = false;
    std::optional<platform::Color> backgroundColor;
    std::any data;
    RowRenderer onRender;
    std::function<void()> onTap;

    platform::Ref<ScrollRow> view;                  ///< Empty while the item is not drawn.
    std::vector<std::shared_ptr<ScrollItem>> items; ///< A carousel's tiles.
    int tv_index = 0;                               ///< The remote control's line; 0 for none.
    Drawing drawing = Drawing::notDrawn;

    [[nodiscard]] bool isRow() const { return kind == Kind::row; }
    [[nodiscard]] bool isCategory() const { return kind == Kind::category; }
    [[nodiscard]] bool isList() const { return kind == Kind::list; }
    [[nodiscard]] bool isListItem() const { return kind == Kind::listItem; }

    /// The data, when it is a `T`.
    template <class T>
    [[nodiscard]] T* dataAs()
    {
        return std::any_cast<T>(&data);
    }
};

using ScrollItems = std::vector<std::shared_ptr<ScrollItem>>;

/// The drawn group of an item, centred on its origin. It comes and goes as the view scrolls, so state that must last
/// belongs in the item's data or with the screen.
class ScrollRow : public platform::Group {
public:
    ScrollRow(platform::Placement placement, std::shared_ptr<ScrollItem> item);

    [[nodiscard]] ScrollItem& item() const { return *item_; }

    /// The item's size.
    const double contentWidth;
    const double contentHeight;

    platform::Rect* bg = nullptr; ///< A carousel's tile has none.
    int rowIndex = 0;             ///< For a carousel's tile, the position of its carousel.

    /// Set it while drawing, to hear `refreshItem`, `updateItem` and `updateListItem`.
    std::function<void()> update;

private:
    std::shared_ptr<ScrollItem> item_;
};

} // namespace ui_framework
