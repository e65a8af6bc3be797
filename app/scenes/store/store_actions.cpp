// What the customer does on the store page: its taps, its overlays, the store picker and leaving.

#include "app/data/requests/catalogue.h"
#include "app/misc/outside_links.h"
#include "app/scenes/store/store.h"
#include "app/screen/menu_ordering.h"
#include "platform/display/system_ui.h"
#include "platform/services/system.h"
#include "ui_framework/ui/select.h"

namespace fuvo {

namespace {

constexpr int leaveButton = 1;
constexpr platform::Color basketBackdrop = platform::black.withAlpha(0.3);

} // namespace

void StoreScene::backTouched()
{
    // While the question is open, a second back press must not ask it again.
    if (!container.isCurrent() || isAskingToLeave_)
        return;
    if (app.store_basket.isBasketEmpty())
        return app.goBack();

    // Any answer but leaveButton only lowers the flag, so the basket stays and a later back press
    // can ask again.
    const auto answer = [this](int button) {
        isAskingToLeave_ = false;
        if (button != leaveButton)
            return;
        app.store_basket.clearBasket();
        view_.showBasketAnew();
        app.goBack();
    };
    // Raised before the alert is shown. Set afterwards, it would undo the reset of an answer given
    // within the call, and later back presses would be ignored.
    isAskingToLeave_ = true;
    app.platform.systemUi.showAlert(untilLeft, {.title = "Opuszczasz " + (store_ ? store_->name : ""),
                                                .message = "Twój koszyk zostanie anulowany.",
                                                .buttons = {"Wychodzę", "Zostaję"},
                                                .onAnswer = answer});
}

// The counters follow the basket, so these two need not hear of an add.

void StoreScene::add(const ProductPtr& product)
{
    addOrChoose(*this, product, store_, [] {});
}

void StoreScene::productTouched(const ProductPtr& product)
{
    // A promotion tied to a category scrolls to that category instead of opening. One without a
    // category opens like a product, and free delivery does nothing.
    if (product->tag == product_tags::promotion && !product->rule.category_object_id.empty())
        view_.scrollTo(product->rule.category_object_id);
    else if (product->tag != product_tags::freeDelivery)
        openProduct(*this, product, store_, [] {});
}

void StoreScene::pickupTouched()
{
    if (isOneStoreBuild())
        chooseStore();
    else
        app.platform.system.openUrl(placeUrl(config.maps, store_->addressInformation));
}

void StoreScene::showSearch()
{
    openFragment("store_search", {.params = StoreSearchParams{searchableProducts(memory_.products), store_}});
}

void StoreScene::showBasket()
{
    // The basket may have changed under the overlay, so a drawn menu gets its counters refreshed.
    // If no product rows are there, as after a failed request, closing the basket tries to build
    // the menu again.
    const auto onClosed = [this](BasketResult result) {
        if (result == BasketResult::checkout)
            app.goTo("checkout", {.params = CheckoutParams{.store_object_id = currentStoreId()}});
        else if (view_.hasProductRows())
            view_.updateCounters();
        else if (store_)
            buildMenu();
    };
    openFragment("basket", {.params = BasketParams{.callback = untilLeft.guard(onClosed)},
                            .is_safe = true,
                            .is_safe_background_color = basketBackdrop,
                            .is_safe_background_transition_duration = 300ms});
}

void StoreScene::openInfo()
{
    openFragment("store_info", {.params = StoreInfoParams{.store_object_id = store_->objectId}});
}

void StoreScene::chooseStore()
{
    const auto fail = [this] {
        showToast("błąd, spróbuj jeszcze raz!");
        view_.hideLoader();
    };
    view_.showLoader();
    // An error shows a toast and an abandoned request only hides the loader; in both cases the
    // page keeps its store.
    app.api.get(requests::getStores, untilLeft,
                {.tag = "getStores",
                 .cacheTag = "getStores",
                 .onSuccess = [this](const StoreList& stores) { offerStores(stores); },
                 .onError = fail,
                 .onAbandoned = [this] { view_.hideLoader(); }});
}

void StoreScene::offerStores(const StoreList& stores)
{
    view_.hideLoader();
    // One item for each store, in the same order, because the choice comes back only as a
    // position.
    std::vector<ui_framework::SelectItem> items;
    for (const StorePtr& store : stores)
        items.push_back({.title = branchName(store->addressInformation)});

    // Choices count from 1, so index 3 means stores[2]. The list is captured by value, since the
    // answer can come after this function has returned.
    const auto pick = [this, stores](const ui_framework::SelectChoice& choice) { pickStore(stores[choice.index - 1]); };
    ui.select.create(untilLeft, {.title = {.text = "wybierz lokal"},
                                 .items = std::move(items),
                                 .confirm = {.isActive = false},
                                 .callback = pick});
}

void StoreScene::pickStore(const StorePtr& picked)
{
    if (picked->objectId != currentStoreId()) {
        // Must come before the switch: showProducts files an answer under whatever store_ is then,
        // so a late one would put the old store's products on the new store's page.
        cancelBuild();
        switchTo(picked->objectId);
        // Sets store_, which enterStore reads next, and lists the store if it was not listed yet.
        // It gets a copy because it returns early when handed the listed record itself.
        takeOver(Store{*picked});
        enterStore();
        view_.showBasketAnew();
    }
    // Whatever comes of the request, the other store's menu must not stay.
    // Without its record the menu is built from the listed one, so the page has nothing to tell.
    getStore([this] { buildMenu(); }, false);
}

} // namespace fuvo
