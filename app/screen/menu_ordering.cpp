/*
 * Joins menu rows to the basket. A tap either adds a unit directly or opens the product overlay,
 * and the rows read their quantity from the basket instead of keeping one. After the basket
 * changes, `refreshCounters` has to be called for drawn rows to follow.
 */
#include "app/screen/menu_ordering.h"

#include "app/data/screen_params/store.h"
#include "app/screen/screen.h"
#include "app_framework/engine/fragment_container.h"
#include "ui_framework/libs/scroll_view/scroll_view.h"

namespace fuvo {

using ui_framework::ScrollItem;
using ui_framework::ScrollItemOptions;
using ui_framework::ScrollRow;
using ui_framework::ScrollView;

namespace {

constexpr auto productTag = "product";

} // namespace

bool takesOrders(const App& app, const StorePtr& store)
{
    // The null test must stay first, as the rest reads the store.
    return store && store->isVerified && app.stores.isOpen(store->isSwitchedOn(), store->openingHours);
}

void openProduct(Screen& screen, ProductPtr product, const StorePtr& store, std::function<void()> onAdded)
{
    App& app = screen.app;
    const ProductParams params{.product = std::move(product),
                               .store_is_open = takesOrders(app, store),
                               .callback = screen.lifetime.guard(std::move(onAdded))};
    app.insertOverlay(app.loadFragment("product", {.params = params}));
}

void addOrChoose(Screen& screen, ProductPtr product, const StorePtr& store, std::function<void()> onAdded)
{
    // The product is moved only on this returning path, so it is still valid below.
    if (hasChoices(*product))
        return openProduct(screen, std::move(product), store, std::move(onAdded));
    screen.app.store_basket.addItem(*product);
    // Called after the item is in, so the callback sees the new quantity.
    onAdded();
}

ScrollItemOptions menuItem(App& app, const Product& product, StoreProductRow::Options row)
{
    // Keeps the id and not the product, which may be gone when the row is drawn.
    const auto quantity = [&app, id = product.objectId] { return app.store_basket.getItemQuantity(id); };
    const auto draw = [&app, quantity, options = std::move(row)](ScrollRow& view) {
        auto& drawn = view.add<StoreProductRow>(app.ui, options);
        // Kept for later refreshes and run once at once to set the first count.
        view.update = [&drawn, quantity] { drawn.setCounter(quantity()); };
        view.update();
    };
    return {.id = product.objectId,
            .tag = productTag,
            .height = StoreProductRow::getSetting(app.ui, StoreProductRow::Style::menu).height,
            .onRender = draw};
}

void refreshCounters(ScrollView& list)
{
    for (const ScrollItem* item : list.getItemsByTag(productTag))
        list.refreshItem(item->index);
}

} // namespace fuvo
