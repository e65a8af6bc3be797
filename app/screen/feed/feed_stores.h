#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/feed.h"
#include "app/data/records/store.h"
#include "app/services/delivery.h"

// What a feed makes of the stores around the customer: whose promotions it shows, and how it groups them.

namespace fuvo {

using StoreIds = std::vector<std::string>;

/// A store as it stands towards the customer at this moment.
struct FeedStore {
    StorePtr store;
    bool isOpen = false;
    DeliveryStatus delivery = DeliveryStatus::ok;

    [[nodiscard]] bool deliversNow() const { return isOpen && delivery == DeliveryStatus::ok; }
};

using FeedStores = std::vector<FeedStore>;

[[nodiscard]] StoreIds idsDeliveringNow(const FeedStores& stores);

/// None while no cuisine is chosen.
[[nodiscard]] StoreIds idsOfCuisine(const FeedStores& stores, std::string_view cuisine);

struct StoreGroups {
    FeedStores open;
    FeedStores pickupOnly;
    FeedStores closed;
};

/// Groups the first fifty stores, in their order. Caterers count among the fifty, but join no group.
[[nodiscard]] StoreGroups groupStores(const FeedStores& stores);

struct FeedBanner {
    Promote banner;        ///< A store's banner has taken the name and the picture that it lacked from its store.
    bool isShaded = false; ///< Its picture is darkened under its texts.
};

/// The banners that have a picture and, if they lead to a store, lead to one of these that is open.
[[nodiscard]] std::vector<FeedBanner> bannersToShow(const BannerList& banners, const FeedStores& stores);

} // namespace fuvo
