/*
 * Draws basket lines as menu rows and passes touches on to `BasketScene`. `addOrderItems` puts the
 * line itself into the row's data, and `reportTap` reads it back from there, so both have to name
 * the same type.
 */
#include "app/scenes/basket/basket_view.h"

#include "app/scenes/basket/basket.h"
#include "app/screen/menu_ordering.h"

namespace fuvo {

using namespace ui_framework;

namespace {

constexpr double listBottomPadding = 50;
constexpr double rowSpacing = 8;
constexpr double pictureZoneWidth = 100;

/// A menu row without the signs and the price before a discount, which says when the product has sold out.
StoreProductRow::Options rowOf(const Ui& ui, const Product& product)
{
    StoreProductRow::Options row = menuRowOptions(ui, product, isOrderable(product));
    // Replaces the price only where the row shows one, so a row without a price gets no status
    // either.
    if (product.stock == 0 && row.price.isActive)
        row.price = statusPrice(ui, "wyprzedane");
    row.original_price = {};
    row.diets.clear();
    row.markings = {};
    row.spice_level = 0;
    row.zero_waste = false;
    return row;
}

} // namespace

BasketView::BasketView(BasketScene& scene)
    : Page(scene, {.navbar = {{.title = scene.app.strings.getKey("screen_basket_title")}}}),
      scene_(scene),
      list_(addList({.bottomPadding = px(listBottomPadding),
                     .verticalSpacing = px(rowSpacing),
                     .onRowTouch = [this](const RowTouchEvent& event) { reportTap(event); }}))
{
}

void BasketView::addOrderItems(const BasketItems& lines)
{
    for (const BasketItem& line : lines) {
        StoreProductRow::Options row = rowOf(ui, line);
        // The line is captured by value, because the button outlives the `lines` given to this
        // method.
        row.add.touchCallback = [this, line] { scene_.add(line); };

        ScrollItemOptions item = menuItem(app, line, std::move(row));
        item.data = line;
        list_.insertItem(std::move(item));
    }
    // Worked out once, after the last row is in.
    list_.updateScrollSize();
}

void BasketView::updateCounters()
{
    refreshCounters(list_);
}

void BasketView::reportTap(const RowTouchEvent& event)
{
    // The strip at the right edge counts as the picture: on a screen 400 wide with a zone of 100,
    // touches from x = 300 on are on it.
    if (event.item)
        scene_.onRowTouch(*event.item->dataAs<BasketItem>(), event.x >= screenWidth - px(pictureZoneWidth));
}

} // namespace fuvo
