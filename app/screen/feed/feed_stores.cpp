/*
 * Sorts the stores of a feed by what they can do for the customer and picks the banners to go with
 * them. The functions keep no state and may be called in any order. They trust the open and
 * delivery values that the caller has put into the entries, so their answers are as fresh as
 * those. Results keep the order of the input.
 */
#include "app/screen/feed/feed_stores.h"

#include <algorithm>
#include <ranges>

namespace fuvo {

namespace {

constexpr int mostGroupedStores = 50;

// Null for an unknown id and for a closed store alike, so one test serves the caller.
StorePtr findOpenStore(const FeedStores& stores, const std::string& objectId)
{
    const auto found =
        std::ranges::find_if(stores, [&](const FeedStore& entry) { return entry.store->objectId == objectId; });
    return found != stores.end() && found->isOpen ? found->store : nullptr;
}

} // namespace

StoreIds idsDeliveringNow(const FeedStores& stores)
{
    StoreIds ids;
    for (const FeedStore& entry : stores) {
        if (entry.deliversNow())
            ids.push_back(entry.store->objectId);
    }
    return ids;
}

StoreIds idsOfCuisine(const FeedStores& stores, std::string_view cuisine)
{
    StoreIds ids;
    for (const FeedStore& entry : stores) {
        if (!cuisine.empty() && std::ranges::count(entry.store->category, cuisine) > 0)
            ids.push_back(entry.store->objectId);
    }
    return ids;
}

StoreGroups groupStores(const FeedStores& stores)
{
    StoreGroups groups;
    // The cut comes before the catering test: of 60 stores with 5 caterers among the first 50, 45
    // are grouped.
    for (const FeedStore& entry : stores | std::views::take(mostGroupedStores)) {
        if (entry.store->storeType == "catering")
            continue;
        FeedStores& group = entry.deliversNow() ? groups.open : entry.isOpen ? groups.pickupOnly : groups.closed;
        group.push_back(entry);
    }
    return groups;
}

std::vector<FeedBanner> bannersToShow(const BannerList& banners, const FeedStores& stores)
{
    std::vector<FeedBanner> shown;
    // A copy, since the loop fills its gaps and then moves it out.
    for (Promote banner : banners) {
        // Read before the store's name is filled in, so that only the banner's own texts count.
        const bool isShaded = banner.misc.overlay && !(banner.name.empty() && banner.description.empty());
        if (banner.target == "store") {
            const StorePtr store = findOpenStore(stores, banner.storeObjectId);
            if (!store)
                continue;
            if (!banner.imageSmallUrlAdmin)
                banner.imageSmallUrlAdmin = store->imageSmallUrlAdmin;
            if (banner.name.empty())
                banner.name = store->name;
        }
        if (banner.imageSmallUrlAdmin)
            shown.push_back({std::move(banner), isShaded});
    }
    return shown;
}

} // namespace fuvo
