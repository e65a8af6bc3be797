/*
 * Turns search results into product rows and messages into header rows, in one list that starts
 * below the search bar. Typed text goes to the fragment, which answers by clearing the list and
 * adding rows here. Taps on a row or its add control also go to the fragment, along with the
 * product.
 */
#include "app/fragments/store_search/store_search_view.h"

#include "app/fragments/store_search/store_search.h"
#include "app/screen/menu_ordering.h"
#include "ui_framework/ui/row.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double rowSpacing = 16;
constexpr double headerHeight = 48;
constexpr double headerSize = 16;

} // namespace

// searchbar_ has to be declared before list_, because the list's top padding is read from its
// height.
StoreSearchView::StoreSearchView(StoreSearchFragment& fragment)
    : Page(fragment, {}),
      fragment_(fragment),
      searchbar_(addSearchbar([this](const TextFieldEvent& event) { fragment_.search(event.text); },
                              [this] { fragment_.searchSubmittedCalllback(); })),
      list_(addList({.topPadding = searchbar_.height(), .verticalSpacing = px(rowSpacing), .isBounceEnabled = true},
                    {.pullDownGoesBack = true}))
{
}

void StoreSearchView::addItems(const ProductList& products)
{
    // Asked once for the whole list, since it depends on the store; isOrderable then decides for
    // each product.
    const bool canOrder = fragment_.canOrder();
    for (const ProductPtr& product : products) {
        StoreProductRow::Options row = menuRowOptions(ui, *product, canOrder && isOrderable(*product));
        row.markings = {};
        // The handlers copy the pointer, because product refers into a list that is local to the
        // fragment's search() and gone by the time of a tap.
        row.add.touchCallback = [this, product] { fragment_.add(product); };

        ScrollItemOptions item = menuItem(app, *product, std::move(row));
        item.onTap = [this, product] { fragment_.showProductPage(product); };
        list_.insertItem(std::move(item));
    }
    list_.updateScrollSize();
}

void StoreSearchView::addCategory(std::string title)
{
    const RowOptions options{
        .config = {.style = RowStyle::settings, .height = px(headerHeight)},
        .title = {.isActive = true, .text = std::move(title), .font = ui.fonts.regular, .fontSize = px(headerSize)},
        .description = {.isActive = false},
        .arrow = {.isActive = false},
        .line = {.isActive = false}};
    list_.insertItem({.height = px(headerHeight), .isCategory = true, .onRender = [this, options](ScrollRow& row) {
                          ui.newRow(row, options);
                      }});
    list_.updateScrollSize();
}

void StoreSearchView::updateCounters()
{
    refreshCounters(list_);
}

} // namespace fuvo
