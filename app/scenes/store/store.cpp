// Loading the store and building its menu. What the customer does on the page is in store_actions.cpp.

#include "app/scenes/store/store.h"

#include <algorithm>
#include <utility>

#include "app/data/menu_cache.h"
#include "app/data/requests/catalogue.h"
#include "app/misc/menu_terms.h"
#include "app/scenes/store/menu.h"
#include "app/scenes/store/store_terms.h"
#include "app/ui/menu_row.h"

namespace fuvo {

namespace {

constexpr auto storeTag = "getStoreByObjectId";
constexpr auto productsTag = "getProducts_store";
constexpr auto categoriesTag = "getStoreCategories";
constexpr auto storeCacheDuration = 300s;
/// Stores open and close on the hour, so in its first minutes a cached record is not trusted.
constexpr int firstMinutes = 5;

} // namespace

void StoreScene::onCreate()
{
    cancelWhenLeft(storeTag);
    cancelWhenLeft(productsTag);
    cancelWhenLeft(categoriesTag);
    if (store_ && store_->isActive) {
        enterStore();
        buildMenu();
    } else {
        getStore([this] { view_.hideLoader(); });
    }
}

void StoreScene::onResume()
{
    getStore([this] { view_.hideLoader(); });
}

const std::string& StoreScene::currentStoreId() const
{
    return memory_.currentStoreId;
}

bool StoreScene::canOrder() const
{
    return store_->isVerified && app.temp_data.get(temp::storeIsOpen) && fuvo::canOrder(*store_);
}

StorePtr StoreScene::switchTo(const std::string& objectId)
{
    if (!objectId.empty() && objectId != currentStoreId()) {
        memory_.currentStoreId = objectId;
        // Another store's products must neither stand on this page nor count for it.
        memory_.menuStoreId.clear();
        memory_.products.clear();
        app.store_basket.clearBasket();
    }
    return app.stores.getStore(currentStoreId());
}

StoreParams StoreScene::keptParams()
{
    StoreParams given = params<StoreParams>();
    if (!given.store_object_id.empty())
        memory_.reorder = {given.store_object_id, given.products};
    else if (memory_.reorder.first == currentStoreId())
        given.products = memory_.reorder.second;
    return given;
}

void StoreScene::enterStore()
{
    app.currency = store_->currency;
    app.temp_data.set(temp::store, store_);
    app.temp_data.set(temp::storeObjectId, store_->objectId);
    app.temp_data.set(temp::storeUserObjectId, store_->userObjectId);
    app.temp_data.set(temp::storeDeliveryType, store_->deliveryType);
    app.temp_data.set(temp::storeName, store_->name);
    if (std::exchange(enteredStoreId_, store_->objectId) == store_->objectId)
        return;

    app.error_logger.log("store page", store_->name + " - " + store_->objectId);
    app.services.analytics.logEvent("enter_store_page", store_->name, store_->objectId);
    view_.showStore(store_->name);
}

void StoreScene::getStore(const std::function<void()>& onFailure, bool tellsOfFailure)
{
    const std::string cacheTag = storeTag + currentStoreId();
    if (app.platform.clock.localNow().minute < firstMinutes)
        app.api.clearCache(cacheTag);

    const auto fail = [this, onFailure, tellsOfFailure] {
        onFailure();
        if (tellsOfFailure)
            showFailureToast();
    };
    const auto show = [this, fail, cacheTag](const StorePtr& fetched) {
        if (!fetched || fetched->objectId.empty())
            return fail();
        takeOver(*fetched);
        // The cache then answers with the listed record, and so with what the app has learnt of the store since, such
        // as an order refused because it has closed.
        if (const auto cached = app.cache.get<StorePtr>(cacheTag))
            *cached = store_;
        enterStore();
        buildMenu();
    };
    view_.showLoader();
    app.api.cancel(storeTag);
    app.api.get(requests::getStoreByObjectId, untilLeft,
                {.tag = storeTag,
                 .query = {.objectId = currentStoreId()},
                 .cacheTag = cacheTag,
                 .cacheDuration = storeCacheDuration,
                 .onSuccess = show,
                 .onError = fail,
                 .onAbandoned = onFailure});
}

/// Writes a fetched store into the list's record, which the feeds, the basket and the checkout read too.
void StoreScene::takeOver(const Store& fetched)
{
    store_ = app.stores.getStore(fetched.objectId);
    if (store_.get() == &fetched)
        return;
    const bool isListed = store_ != nullptr;
    if (!isListed) {
        store_ = std::make_shared<Store>();
        app.stores.addItem(store_);
    }

    // What the app has added to a listed record is not the backend's to take away.
    const Store known = std::exchange(*store_, fetched);
    if (isListed)
        store_->label = known.label;
    if (!fetched.distance) {
        store_->distance = known.distance;
        store_->delivery_distance = known.delivery_distance;
    }
    if (app.services.products.hasFreeDelivery(memory_.products))
        app.stores.setFreeDelivery(store_->objectId, true);
}

void StoreScene::buildMenu()
{
    cancelBuild();
    app.temp_data.set(temp::storeIsOpen, app.stores.isOpen(store_->isSwitchedOn(), store_->openingHours));
    view_.showLoader();
    // The header says how the store stands now, and is drawn while the menu is read, so that the menu's first rows need
    // not wait for it. The products stay until an answer replaces them, so that a failure takes nothing away, but drawn
    // anew, since whether they can be ordered may have changed.
    if (memory_.menuStoreId == store_->objectId) {
        dropEndedProducts();
        redrawMenu();
    } else {
        view_.removeAllItems();
        addHeaderRows();
    }
    getProducts();
}

void StoreScene::dropEndedProducts()
{
    const auto isFreeDelivery = [](const ProductPtr& product) { return product->tag == product_tags::freeDelivery; };
    const bool gaveFreeDelivery = std::ranges::any_of(memory_.products, isFreeDelivery);
    const std::size_t count = memory_.products.size();
    memory_.products = availableProducts(std::move(memory_.products), app.store_clock.localNow());
    if (memory_.products.size() == count)
        return;

    for (const BasketItem& row : outdatedRows(app.store_basket.getItems(), memory_.products))
        app.store_basket.removeItemByUid(row);
    // Charged again only for an offer of this menu that has ended: the list may have learnt more since it was read.
    if (gaveFreeDelivery && !std::ranges::any_of(memory_.products, isFreeDelivery))
        app.stores.setFreeDelivery(store_->objectId, false);
}

void StoreScene::redrawMenu()
{
    replaceRows();
    view_.addSections(specialSections(memory_.products, params_.products));
    addCategoryRows();
}

void StoreScene::replaceRows()
{
    memory_.menuStoreId = store_->objectId;
    view_.removeAllItems();
    addHeaderRows();
}

void StoreScene::addHeaderRows()
{
    const DeliveryStatus delivery = app.services.delivery.getStatus(store_);
    if (!isOneStoreBuild())
        view_.showBottomMessage(bottomMessage(*store_, delivery, app.store_clock.localNow()));

    view_.addStatusbarSpace();
    view_.addStoreInfoBanner(store_->name, app.stores.openingTimeInfo(store_->isSwitchedOn(), store_->openingHours),
                             store_->imageUrlAdmin ? store_->imageSmallUrlAdmin : File{});
    if (store_->deliveryType.delivery && delivery == DeliveryStatus::too_far)
        view_.addTerms(DeliveryPicture::delivery_not_available, "Jesteś poza zasięgiem dostaw.");
    else if (store_->deliveryType.delivery)
        view_.addTerms(DeliveryPicture::delivery, deliveryTerms(store_->deliveryInformation));
    if (store_->deliveryType.collect)
        view_.addTerms(DeliveryPicture::collect, pickupTerms(*store_));
    view_.addSearchBar(store_->name);
}

void StoreScene::getProducts()
{
    const std::string source = menuSourceId(*store_);
    app.api.get(requests::getProducts, untilLeft,
                {.tag = productsTag,
                 .query = {.store_object_id = source},
                 .cacheTag = menuCacheTag(source),
                 .cacheDuration = menuCacheDuration,
                 .onSuccess = [this](const ProductList& answer) { showProducts(answer); },
                 .onError =
                     [this] {
                         keepMenu();
                         showFailureToast();
                     },
                 .onAbandoned = [this] { keepMenu(); }});
}

void StoreScene::keepMenu()
{
    // Another store's products must not be searched. The build has put this store's header in place of their rows.
    if (memory_.menuStoreId != store_->objectId) {
        memory_.products.clear();
        memory_.menuStoreId = store_->objectId;
    }
    finishBuild();
}

void StoreScene::showProducts(const ProductList& answer)
{
    // The answer's records are the cache's, which the option groups and the checkout read too. The list stays whole,
    // since a window may open or close while it is kept: each reader decides the windows when it uses the menu.
    for (const ProductPtr& product : answer)
        product->storeObjectId = store_->objectId;
    getCategories(availableProducts(answer, app.store_clock.localNow()));
}

void StoreScene::showMenu(const ProductList& offered)
{
    // A kept menu is replaced whole. Above a menu shown for the first time the header stays as the build drew it.
    if (view_.hasProductRows())
        replaceRows();
    else
        memory_.menuStoreId = store_->objectId;
    // A product of a category that is hidden now is not to be had from the search or the sections above either.
    const platform::WallClock& clock = app.store_clock;
    const auto& [categoriesSource, categories] = memory_.categories;
    const bool knowsCategories = categoriesSource == menuSourceId(*store_);
    memory_.products =
        knowsCategories ? inShownCategories(offered, categories, clock.now(), clock.localNow().hour) : offered;

    updateAutomaticRows();
    app.stores.setFreeDelivery(store_->objectId, app.services.products.hasFreeDelivery(memory_.products));
    view_.addSections(specialSections(memory_.products, params_.products));
    addCategoryRows();
    finishBuild();
}

void StoreScene::updateAutomaticRows()
{
    for (const BasketItem& row : outdatedRows(app.store_basket.getItems(), memory_.products))
        app.store_basket.removeItemByUid(row);
    for (const ProductPtr& product : automaticProducts(memory_.products)) {
        // The basket itself knows a second add only of a product without choices.
        if (!hasChoices(*product) || !app.store_basket.getItem(product->objectId))
            app.store_basket.addItem(*product);
    }
}

void StoreScene::getCategories(ProductList offered)
{
    const std::string source = menuSourceId(*store_);
    // The last categories of this menu stand in for those that could not be read.
    const auto keepCategories = [this, offered] { showMenu(offered); };
    app.api.get(requests::getStoreCategories, untilLeft,
                {.tag = categoriesTag,
                 .query = {.storeObjectId = source},
                 .cacheTag = categoriesCacheTag(source),
                 .cacheDuration = categoriesCacheDuration,
                 .onSuccess = [this, offered](const CategoryList& categories) { showCategories(offered, categories); },
                 .onError =
                     [this, keepCategories] {
                         keepCategories();
                         showFailureToast();
                     },
                 .onAbandoned = keepCategories});
}

void StoreScene::addCategoryRows()
{
    if (memory_.categories.first != menuSourceId(*store_))
        return;
    const platform::WallClock& clock = app.store_clock;
    view_.addCategories(
        categorySections(memory_.products, memory_.categories.second, clock.now(), clock.localNow().hour));
}

void StoreScene::showCategories(const ProductList& offered, const CategoryList& categories)
{
    memory_.categories = {menuSourceId(*store_), categories};
    showMenu(offered);

    // Only once, so that later builds leave the list where the customer put it.
    const std::string wanted = std::exchange(params_.product_object_id, {});
    const auto product = std::ranges::find(memory_.products, wanted, &Product::objectId);
    if (product != memory_.products.end() && (*product)->tag == product_tags::product)
        view_.scrollTo(wanted);
}

void StoreScene::finishBuild()
{
    view_.hideLoader();
    view_.updateScroll();
}

void StoreScene::cancelBuild()
{
    app.api.cancel(productsTag);
    app.api.cancel(categoriesTag);
}

} // namespace fuvo
