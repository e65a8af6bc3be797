#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/data/records/user.h"
#include "app/screen/feed/feed_stores.h"
#include "app/screen/feed/feed_title.h"
#include "app/screen/feed/feed_walls.h"
#include "app/screen/page.h"
#include "app/ui/filters_bar.h"

namespace fuvo {

class FeedScene;

struct FeedLook {
    std::string listTag;    ///< The scroll position is remembered under it.
    bool leadsBack = false; ///< By a button in the bar and by a swipe.
    bool showsWaitingTimes = false;
};

/// A feed's page: the address and the customer's buttons in the bar, one list, and the search button floating over it.
/// The `add` operations append rows; given an empty list they append none.
class FeedView : public Page {
public:
    FeedView(FeedScene& scene, const FeedLook& look);

    /// Keeps the scroll position for the rows that follow.
    void removeAllItems();
    /// As high as the bars, which lie over the top of the list.
    void addSpace();
    void addSectionTitle(std::string title);
    void addNoStores(std::string message);
    void addBannerList(const std::vector<FeedBanner>& banners);
    /// The chip of the chosen cuisine is the active one.
    void addFiltersList(const std::vector<CategoryChip>& chips, const std::string& chosen);
    void addFavorites(const std::vector<FavoriteStoreEntry>& favorites);
    void addWall(const Wall& wall);
    void addStoreGroups(const StoreGroups& groups);

    /// Follows the last row of a load. A list that has become too short for its position is scrolled to its end.
    void updateScrollSize();
    void scrollToTop();

private:
    void fillNavbar(bool hasBackButton);
    void addSearchButton();
    void openAllfilters();

    void addCategory(FeedTitle::Options title, std::function<void()> onTap = {});
    /// Answers the new carousel's id.
    std::string addCarousel(double height, double spacing);
    void addStores(FeedTitle::Options title, const FeedStores& stores);
    void drawBanner(platform::Group& tile, const FeedBanner& shown);
    void drawStore(platform::Group& row, const FeedStore& entry);

    FeedScene& scene_;
    const bool showsWaitingTimes_;
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
