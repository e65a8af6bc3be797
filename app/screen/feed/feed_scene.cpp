/*
 * Loads a feed as a chain of requests for stores, banners, lists and products, and draws rows as
 * the answers come. A failed step still leads to the next, except for the stores, whose failure
 * ends the load. Rows go through draw(), which records each step; when the chain is through, the
 * record goes into the feed's memory, from which a later scene can replay it. That memory is only
 * referred to by the setup and outlives the scene, whereas the id lists and flags describe what
 * this scene has loaded or shows.
 */
#include "app/screen/feed/feed_scene.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/data/screen_params/feeds.h"
#include "app/data/screen_params/store.h"
#include "platform/services/random.h"
#include "platform/services/system.h"

namespace fuvo {

namespace {

constexpr auto offerCacheDuration = 120s;
constexpr auto editorialCacheDuration = 1800s;
/// Stores open and close on the hour, so no kept answer is trusted in its first minutes.
constexpr int freshMinutes = 5;
constexpr auto searchTransitionTime = 300ms;
constexpr std::size_t cuisinesInStrip = 5;

// A request that ask() sends has to be listed here too, or cancelRequests() and forgetAnswersOf()
// will pass it over.
constexpr std::array requestNames{requests::getStores.name, requests::getBanners.name, requests::getLists.name,
                                  requests::getProductsForWall.name};

/// Names both a running request and its cached answer.
std::string tagOf(std::string_view requestName, std::string_view section)
{
    // The section "catering" adds "_catering" to the request's name, which keeps the answers of
    // different sections apart; an empty section leaves the bare name.
    std::string tag{requestName};
    return section.empty() ? tag : tag.append("_").append(section);
}

template <class Item>
std::vector<Item> shuffled(std::vector<Item> items, platform::Random& random)
{
    // Swaps each item, from the last down, with one at or before it. The cast comes before the
    // subtraction, so an empty list gives -1 and skips the loop.
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
        std::swap(items[last], items[random.between(0, last)]);
    return items;
}

} // namespace

FeedScene::FeedScene(App& application, app_framework::SceneContainer& scene, FeedSetup setup)
    : Scene(application, scene), setup_(std::move(setup)), view_(*this, setup_.look)
{
}

void FeedScene::onCreate()
{
    // By the time that this scene is destroyed, the next may be waiting for requests with the same tags.
    platform::Owner{untilLeft}.onEnd(lifetime.guard([this] { cancelRequests(); }));
    load();
}

template <class Query, class Result, class OnSuccess, class OnError>
void FeedScene::ask(app_framework::Request<Query, Result> request, Query query, std::chrono::seconds cacheDuration,
                    OnSuccess onSuccess, OnError onError)
{
    const std::string tag = tagOf(request.name, setup_.section);
    app.api.get(request, load_,
                {.tag = tag,
                 .query = std::move(query),
                 .cacheTag = tag,
                 .cacheDuration = cacheDuration,
                 .onSuccess = std::move(onSuccess),
                 .onError = std::move(onError),
                 .onAbandoned = [this] { endLoad(); }});
}

void FeedScene::cancelRequests()
{
    // Renewing detaches the callbacks of the previous load, so that a late answer cannot add rows
    // to the new one.
    load_.renew();
    for (const std::string_view name : requestNames)
        app.api.cancel(tagOf(name, setup_.section));
}

void FeedScene::forgetAnswersOf(std::string_view section)
{
    for (const std::string_view name : requestNames)
        app.api.clearCache(tagOf(name, section));
}

void FeedScene::reset()
{
    // Screen, record and id lists are emptied together, so that drawn_ holds just the steps behind
    // the rows on show.
    wallStoreIds_.clear();
    cuisineStoreIds_.clear();
    narrowingCuisine_ = setup_.memory.cuisine;
    drawn_ = {.origin = origin(), .cuisine = setup_.memory.cuisine};
    view_.removeAllItems();
    draw([title = setup_.title](FeedView& view) {
        view.addSpace();
        if (title)
            view.addSectionTitle(*title);
    });
}

void FeedScene::draw(std::function<void(FeedView&)> step)
{
    // A step may run again in a later scene on another view, so it must own what it captures, draw
    // on the view it is given and not capture this scene.
    step(view_);
    drawn_.steps.push_back(std::move(step));
}

FeedOrigin FeedScene::origin() const
{
    return {.customer = app.temp_data.get(temp::userObjectId),
            .location = app.temp_data.get(temp::primaryDeliveryLocation),
            .section = setup_.section,
            .radius = setup_.stores.distance};
}

void FeedScene::showKeptRows()
{
    const std::optional<FeedRows>& kept = setup_.memory.rows;
    // Rows kept for another customer, address, section or radius are passed over. The bare title
    // is then drawn only if no stores are on show yet; otherwise the present rows stay.
    if (!kept || kept->origin != origin()) {
        if (!shownCuisine_)
            reset();
        return;
    }
    view_.removeAllItems();
    // Called directly and not through draw(), which would add the steps to the record of a load
    // they do not belong to.
    for (const auto& step : kept->steps)
        step(view_);
    view_.updateScrollSize();
    shownCuisine_ = kept->cuisine;
    // openWall() hands these ids on, so they have to match the walls that were just replayed.
    wallStoreIds_ = kept->wallStoreIds;
    cuisineStoreIds_ = kept->cuisineStoreIds;
    showsWholeLoad_ = true;
}

void FeedScene::load()
{
    // At 12:03 a kept answer is dropped and the backend asked again; from 12:05 the cache counts
    // once more, with an answer from 12:03 at the earliest. Only the stores' answer is concerned.
    if (app.platform.clock.localNow().minute < freshMinutes)
        app.api.clearCache(tagOf(requests::getStores.name, setup_.section));
    cancelRequests();
    hasToldFailure_ = false;
    // What the feed shows stays until the stores' answer replaces it, so that a failure takes nothing away.
    if (!showsWholeLoad_)
        showKeptRows();
    // Lets endLoad() tell a load that ended without stores from one that failed later.
    isAwaitingStores_ = true;
    view_.showLoader();
    ask(
        requests::getStores, setup_.stores, offerCacheDuration,
        [this](const StoreList& stores) {
            // From here the new cuisine stands. The flags change before any row is drawn, so a
            // load cut short after this point counts as partial, and the next load() puts the kept
            // rows back.
            isAwaitingStores_ = false;
            showsWholeLoad_ = false;
            shownCuisine_ = setup_.memory.cuisine;
            reset();
            receiveStores(stores);
        },
        [this] {
            endLoad();
            tellFailure();
        });
}

void FeedScene::receiveStores(const StoreList& stores)
{
    // An answer from the cache has not been through the API layer, and another screen may have searched since.
    app.stores.setList(stores, StoresSearch::of(setup_.stores, app.temp_data));
    app.services.categories.setup(stores);

    // The load goes on after the message: banners, favourites and walls are still asked for, only
    // without the loader.
    if (stores.empty()) {
        draw([text = setup_.noStoresText](FeedView& view) { view.addNoStores(text); });
        view_.hideLoader();
    }
    FeedStores assessed = assess(stores);
    // Both id lists are taken before the assessed stores are moved into the next step.
    wallStoreIds_ = idsDeliveringNow(assessed);
    cuisineStoreIds_ = idsOfCuisine(assessed, narrowingCuisine_);
    loadBanners(std::move(assessed));
}

void FeedScene::loadBanners(FeedStores stores)
{
    ask(
        requests::getBanners, BannersQuery{.availability_tag = setup_.section}, editorialCacheDuration,
        [this, stores = std::move(stores)](const BannerList& banners) {
            // Shuffled and chosen while the step is made, not when it runs, so a replay shows the
            // same banners in the same order.
            draw([shown = bannersToShow(shuffled(banners, app.platform.random), stores)](FeedView& view) {
                view.addBannerList(shown);
            });
            const std::string& chosen = setup_.memory.cuisine;
            draw([chips = FiltersBar::getCategories(app.services.categories, cuisinesInStrip, chosen),
                  chosen](FeedView& view) { view.addFiltersList(chips, chosen); });
            showFavorites();
            loadLists();
        },
        [this] {
            // Without its chip strip the customer could neither see the chosen cuisine nor choose another.
            narrowingCuisine_.clear();
            cuisineStoreIds_.clear();
            tellFailure();
            draw([](FeedView& view) { view.addSpace(); });
            showFavorites();
            loadLists();
            view_.hideLoader();
        });
}

void FeedScene::showFavorites()
{
    // A feed built again shows the favourites as they are by then.
    draw([&data = app.temp_data](FeedView& view) { view.addFavorites(data.get(temp::favoriteStore)); });
    // Favourites join the stores whose products are asked for even when they do not deliver now.
    // This has to come before loadWalls(), which copies the ids into its query.
    for (const FavoriteStoreEntry& favorite : app.temp_data.get(temp::favoriteStore))
        wallStoreIds_.push_back(favorite.objectId);
}

void FeedScene::loadLists()
{
    // Once received, the lists are read from the list manager on later loads. A failure leaves the
    // flag unset, so the next load asks again.
    if (setup_.memory.hasReceivedLists)
        return loadWalls();
    ask(
        requests::getLists,
        ListsQuery{.target_type = {ListTarget::product, ListTarget::wall}, .availability_tag = setup_.section},
        editorialCacheDuration,
        [this](const CuratedLists& lists) {
            setup_.memory.hasReceivedLists = true;
            for (const List& list : lists)
                app.services.list_manager.add(list.targetType, list);
            loadWalls();
        },
        [this] {
            tellFailure();
            loadWalls();
        });
}

void FeedScene::loadWalls()
{
    CuratedLists lists;
    WallProductsQuery query{.store_object_ids = wallStoreIds_};
    // Walls come before products, and each list adds its tag to the query, so one request fetches
    // the products of all the lists.
    for (const ListTarget type : {ListTarget::wall, ListTarget::product}) {
        for (const List& list : app.services.list_manager.get(type)) {
            lists.push_back(list);
            query.product_tags.push_back(list.tag);
        }
    }
    ask(
        requests::getProductsForWall, std::move(query), offerCacheDuration,
        [this, lists = std::move(lists)](const ProductList& products) {
            showWalls(lists, shuffled(products, app.platform.random));
            showStoreGroups();
        },
        [this] {
            tellFailure();
            showStoreGroups();
        });
}

void FeedScene::showWalls(const CuratedLists& lists, ProductList products)
{
    // With no cuisine ids nothing is narrowed and each product stays.
    std::erase_if(products, [this](const ProductPtr& product) {
        return !cuisineStoreIds_.empty() && std::ranges::count(cuisineStoreIds_, product->storeObjectId) == 0;
    });
    // Runs before showStoreGroups(), whose groups are assessed after free delivery and labels have
    // been set here.
    for (const ProductPtr& product : products) {
        const WallPlace place = wallPlaceOf(*product);
        // The store page and the backend give it only while the offer is served.
        if (place.givesFreeDelivery && app.services.products.isServedNow(*product))
            app.stores.setFreeDelivery(product->storeObjectId, true);
        if (place.storeLabel)
            app.stores.setLabel(product->storeObjectId, *place.storeLabel);
    }
    for (Wall& wall : buildWalls(lists, products))
        draw([wall = std::move(wall)](FeedView& view) { view.addWall(wall); });
}

void FeedScene::showStoreGroups()
{
    // The stores are read and assessed afresh, not reused from the start of the load, because
    // showWalls() may have changed them since.
    draw([groups = groupStores(assess(app.stores.getList(narrowingCuisine_)))](FeedView& view) {
        view.addStoreGroups(groups);
    });
    // The record reaches the memory only at the end of the chain, so a load cut short leaves the
    // last whole one in place. Steps that failed along the way do not prevent it.
    drawn_.wallStoreIds = wallStoreIds_;
    drawn_.cuisineStoreIds = cuisineStoreIds_;
    setup_.memory.rows = drawn_;
    showsWholeLoad_ = true;
    endLoad();
}

void FeedScene::tellFailure()
{
    if (!std::exchange(hasToldFailure_, true))
        showFailureToast();
}

void FeedScene::endLoad()
{
    // A cuisine counts as chosen once the feed shows it: one whose stores could not be read gives way to the shown one.
    if (std::exchange(isAwaitingStores_, false) && shownCuisine_)
        setup_.memory.cuisine = *shownCuisine_;
    view_.hideLoader();
    view_.updateScrollSize();
}

FeedStores FeedScene::assess(const StoreList& stores) const
{
    FeedStores assessed;
    for (const StorePtr& store : stores) {
        assessed.push_back({.store = store,
                            .isOpen = app.stores.isOpen(store->isOpen, store->openingHours),
                            .delivery = app.services.delivery.getStatus(store)});
    }
    return assessed;
}

void FeedScene::search()
{
    app.goTo("stores", {.params = StoresParams{.store_type = "all", .set_focus = true, .search = setup_.stores},
                        .time = searchTransitionTime});
}

void FeedScene::chooseCuisine(std::string tag)
{
    // Stored before loading, since the stores' answer reads the chosen cuisine from the memory.
    setup_.memory.cuisine = std::move(tag);
    load();
}

void FeedScene::filterCallback(const CategoryChip& choice)
{
    chooseCuisine(choice.tag);
    view_.scrollToTop();
}

void FeedScene::openStore(const Store& store)
{
    if (!store.misc.override_store_page.empty())
        app.platform.system.openUrl(store.misc.override_store_page);
    else
        app.goTo("store", {.params = StoreParams{.store_object_id = store.objectId}});
}

void FeedScene::openFavorite(const FavoriteStoreEntry& favorite)
{
    app.goTo("store", {.params = StoreParams{.store_object_id = favorite.objectId}});
}

void FeedScene::openProduct(const Product& product)
{
    if (!product.misc.override_store_page.empty()) {
        app.platform.system.openUrl(product.misc.override_store_page);
        return;
    }
    app.goTo("store", {.params = StoreParams{.store_object_id = product.storeObjectId,
                                             .categoryObjectId = product.categoryObjectId,
                                             .product_object_id = product.objectId}});
}

void FeedScene::openBanner(const Promote& banner)
{
    // The first match decides: an override page, then a target containing "http", then a store,
    // then a scene that the app has. A banner that fits none of them does nothing when tapped.
    if (!banner.misc.override_store_page.empty()) {
        app.platform.system.openUrl(banner.misc.override_store_page);
    } else if (banner.target.find("http") != std::string::npos) {
        app.platform.system.openUrl(banner.target);
    } else if (banner.target == "store") {
        app.goTo("store", {.params = StoreParams{.store_object_id = banner.storeObjectId,
                                                 .categoryObjectId = banner.categoryObjectId}});
    } else if (banner.target == "scene" && app.hasScene(banner.goTo)) {
        openSceneOf(banner);
    }
}

void FeedScene::openWall(const Wall& wall)
{
    // The grid gets all the wall stores along with the cuisine's, so that it can narrow the
    // products as the wall did.
    app.goTo("grid", {.params = GridParams{.store_object_ids = wallStoreIds_,
                                           .tags = wall.gridTags(),
                                           .tag = wall.list.tag,
                                           .name = wall.list.name,
                                           .filtered_store_object_ids = cuisineStoreIds_}});
}

} // namespace fuvo
