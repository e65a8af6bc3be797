#include "app/scenes/stores/stores_view.h"

#include <algorithm>

#include "app/scenes/stores/store_list_rules.h"
#include "app/scenes/stores/stores.h"
#include "app/screen/catalogue_cards.h"
#include "ui_framework/ui/searchbar.h"

namespace fuvo {

using namespace ui_framework;

namespace {

constexpr double rowSpacing = 16;
constexpr double basketHeight = 44;
constexpr double basketMargin = 16;

/// How far the basket bar's upper edge lies above the foot of the screen.
double basketReach(const ui_framework::Screen& screen)
{
    return std::max(screen.getBottomInset(), screen.toPx(basketMargin)) + screen.toPx(basketHeight);
}

} // namespace

StoresView::StoresView(StoresScene& scene)
    : Page(scene, {}),
      scene_(scene),
      searchbar_(addSearchbar([&scene](const platform::TextFieldEvent& edit) { scene.search(edit.text); },
                              [&scene] { scene.searchSubmittedCalllback(); })),
      list_(addList({.tag = "stores",
                     .topPadding = searchbar_.height(),
                     .bottomPadding = basketReach(ui.screen),
                     .verticalSpacing = px(rowSpacing),
                     .isBounceEnabled = true},
                    {.pullDownGoesBack = true}))
{
    app.store_basket.newStatusUi(bars, "stores")
        .setPosition(screenWidth / 2, screenHeight - basketReach(ui.screen) + px(basketHeight) / 2);
}

void StoresView::showStores(const StoreList& stores)
{
    list_.removeAllItems();
    const double height = StoreItem::getSetting(ui).height;
    for (const StorePtr& store : stores) {
        const auto draw = [this, store](ScrollRow& row) {
            StoreItem::Options card = storeCard(*store, app.stores);
            card.delivery = listedDelivery(*store);
            row.add<StoreItem>(ui, card);
        };
        list_.insertItem({.height = height, .onRender = draw, .onTap = [this, store] { scene_.onRowTouch(*store); }});
    }
    list_.updateScrollSize();
}

void StoresView::showMessage(std::string message)
{
    list_.removeAllItems();
    addTitleRow(list_, std::move(message), {}, false);
    list_.updateScrollSize();
}

void StoresView::setSearchText(std::string searchText)
{
    searchbar_.setText(std::move(searchText));
}

void StoresView::setFocus()
{
    searchbar_.setFocus();
}

void StoresView::removeFocus()
{
    searchbar_.removeFocus();
}

} // namespace fuvo
