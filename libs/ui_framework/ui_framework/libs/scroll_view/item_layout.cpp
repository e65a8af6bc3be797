/*
 * Works out item centres relative to the middle of the view. `placeLast` carries the column and
 * line centre from one item to the next, so it has to follow each append, while `pack` and
 * `contentHeight` walk a whole list and leave that state alone.
 */
#include "ui_framework/libs/scroll_view/item_layout.h"

#include <utility>

namespace ui_framework {

ItemLayout::Placed ItemLayout::placeLast(const ScrollItems& items, double top)
{
    ScrollItem& item = *items.back();
    const bool isFirst = items.size() == 1;
    const bool needsNewLine = !item.isRow() || column_ >= grid_.columns;
    const bool opensLine = isFirst || needsNewLine;

    if (opensLine) {
        // A line centred at 100 with a last item 40 high ends at 120; with spacing 10, an item 60
        // high is then centred at 160.
        const double edgeAbove = isFirst ? top : lineCenter_ + items[items.size() - 2]->height / 2;
        lineCenter_ = edgeAbove + grid_.verticalSpacing + item.height / 2;
    }
    // A header or carousel claims the last column, which forces the next item onto a new line.
    column_ = !item.isRow() ? grid_.columns : opensLine ? 1 : column_ + 1;

    item.x = item.isRow() ? columnCenter(column_) : 0;
    item.y = item.isRow() ? lineCenter_ + grid_.topMargin : lineCenter_;
    return {.opensLine = opensLine, .addedHeight = needsNewLine ? item.height + grid_.verticalSpacing : 0};
}

void ItemLayout::appendTile(ScrollItem& carousel, std::shared_ptr<ScrollItem> tile) const
{
    ScrollItems& tiles = carousel.items;
    const double edgeBefore =
        tiles.empty() ? carousel.leftPadding - grid_.viewWidth / 2 : tiles.back()->x + tiles.back()->width / 2;
    tile->index = static_cast<int>(tiles.size()) + 1;
    tile->x = edgeBefore + carousel.spacing + tile->width / 2;
    tile->y = carousel.y;
    tiles.push_back(std::move(tile));
}

void ItemLayout::pack(const ScrollItems& items, double top) const
{
    if (items.empty())
        return;
    double lineCenter = top + items.front()->height / 2;
    for (int position = 0; const auto& item : items) {
        const int column = position % grid_.columns + 1;
        item->index = ++position;
        item->x = columnCenter(column);
        item->y = lineCenter;
        // The line moves down after its last column, by the height of the item there.
        if (column == grid_.columns)
            lineCenter += item->height;
    }
}

double ItemLayout::contentHeight(const ScrollItems& items) const
{
    double total = grid_.verticalSpacing;
    int filledColumns = 0;
    for (const auto& item : items) {
        // A line of plain items counts once, by its first item: four items 50 high in three
        // columns with spacing 10 make 130.
        if (!item->isRow() || filledColumns == 0)
            total += item->height + grid_.verticalSpacing;
        filledColumns = item->isRow() ? (filledColumns + 1) % grid_.columns : 0;
    }
    return total == 0 ? 1 : total;
}

double ItemLayout::columnCenter(int column) const
{
    // Three columns of 100 without spacing or offset in a view of 300 have their centres at -100,
    // 0 and 100.
    return (column - 0.5) * (grid_.itemWidth + grid_.horizontalSpacing) + grid_.itemXOffset - grid_.viewWidth / 2;
}

} // namespace ui_framework
