#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/requests/catalogue.h"
#include "app/screen/feed/feed_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// Whose rows a feed shows: those of another customer, address or search are not to be shown again.
struct FeedOrigin {
    std::string customer;
    std::optional<GeoPoint> location;
    std::string section;
    std::optional<double> radius;

    bool operator==(const FeedOrigin&) const = default;
};

/// The rows of a whole load, as the steps that drew them, with the stores that their walls lead to.
struct FeedRows {
    FeedOrigin origin;
    std::string cuisine; ///< The one that they show.
    StoreIds wallStoreIds;
    StoreIds cuisineStoreIds;
    std::vector<std::function<void(FeedView&)>> steps;
};

/// What a feed keeps for the run. Each feed derives a type of its own from it.
struct FeedMemory {
    std::string cuisine; ///< The chosen cuisine's tag; empty for all.
    bool hasReceivedLists = false;
    /// A feed built again shows them until an answer replaces them, and so does one whose last load was cut short.
    std::optional<FeedRows> rows;
};

/// What one feed differs in from another.
struct FeedSetup {
    FeedMemory& memory;
    StoresQuery stores;
    std::string section; ///< Narrows banners and lists, and names the cached answers; empty for every section.
    std::optional<std::string> title;
    std::string noStoresText;
    FeedLook look;
};

/// The offer around the customer: banners, cuisines, favourites, product walls and stores. A load asks for stores,
/// banners, lists and products in turn and adds rows as they answer; a new load drops whatever the last one awaited,
/// and what the feed shows stays until the new load's stores have come. A feed built again starts with the rows of the
/// last whole load.
class FeedScene : public Scene {
public:
    /// What the feed of a section shows until the customer has chosen one.
    static constexpr std::string_view firstSection = "catering";

    void onCreate() override;
    void onResume() override { load(); }

    void search();
    void chooseCuisine(std::string tag);
    /// A pick in the sheet of all cuisines.
    void filterCallback(const CategoryChip& choice);
    [[nodiscard]] const std::string& getSelectedCategory() const { return setup_.memory.cuisine; }

    void openStore(const Store& store);
    void openFavorite(const FavoriteStoreEntry& favorite);
    void openProduct(const Product& product);
    void openBanner(const Promote& banner);
    void openWall(const Wall& wall);

protected:
    FeedScene(App& application, app_framework::SceneContainer& scene, FeedSetup setup);

    /// Follows a banner to a scene that the app has.
    virtual void openSceneOf(Promote banner) = 0;

    /// Makes the next load of a section's feed ask the backend.
    void forgetAnswersOf(std::string_view section);

private:
    void load();
    /// Puts the rows of the last whole load back in place of a part of one, or of none.
    void showKeptRows();
    void reset();
    /// Draws rows, and notes how, so that they can be drawn again.
    void draw(std::function<void(FeedView&)> step);
    [[nodiscard]] FeedOrigin origin() const;
    void cancelRequests();

    void receiveStores(const StoreList& stores);
    void loadBanners(FeedStores stores);
    void showFavorites();
    void loadLists();
    void loadWalls();
    void showWalls(const CuratedLists& lists, ProductList products);
    void showStoreGroups();
    /// Steps fail together when the connection is gone, and one toast says as much as several.
    void tellFailure();
    void endLoad();

    /// One step of a load. A failure that the API layer dealt with ends the load, so that its lock never outlasts it.
    template <class Query, class Result, class OnSuccess, class OnError>
    void ask(app_framework::Request<Query, Result> request, Query query, std::chrono::seconds cacheDuration,
             OnSuccess onSuccess, OnError onError);

    [[nodiscard]] FeedStores assess(const StoreList& stores) const;

    const FeedSetup setup_;
    platform::Lifetime load_;
    StoreIds wallStoreIds_;        ///< The stores that deliver now, then the favourites.
    StoreIds cuisineStoreIds_;     ///< When there are any, the walls show only their products.
    std::string narrowingCuisine_; ///< The chosen cuisine while this load shows its chip strip; else empty.
    /// The cuisine of the stores on show; none before the first answer.
    std::optional<std::string> shownCuisine_;
    bool isAwaitingStores_ = false;
    bool showsWholeLoad_ = false;
    bool hasToldFailure_ = false; ///< This load has shown the failure toast.
    FeedRows drawn_;              ///< What this load has drawn so far.
    FeedView view_;
};

} // namespace fuvo
