#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/records/common.h"

namespace fuvo {

/// Which parts of a banner are drawn; each is on unless the backend switches it off.
struct PromoteMisc {
    bool title = true;
    bool overlay = true;
    bool description = true;
    std::string override_store_page;
};

/// A banner.
struct Promote {
    std::string objectId;
    std::string name;
    std::string description;
    std::string target; ///< "store", "scene", "image" or a web address.
    std::string storeObjectId;
    std::string categoryObjectId;
    std::string goTo; ///< The screen that the target "scene" opens.
    std::string url;  ///< The page that the screen "iframe" shows.
    File imageSmallUrlAdmin;
    PromoteMisc misc;
    std::optional<GeoPoint> location;
    std::optional<double> distance; ///< Only customers nearer than this to `location` see it.
};

using BannerList = std::vector<Promote>;

/// What a curated list holds.
enum class ListTarget { other, wall, product, reward, store };

struct ListStyle {
    std::string icon_color; ///< The name of a palette colour.
};

struct ListMisc {
    std::optional<std::vector<std::string>> tags; ///< The tags that its "more" link shows.
};

/// A curated list: a product wall of the feeds or a reward group.
struct List {
    std::string objectId;
    ListTarget targetType = ListTarget::other;
    std::string tag; ///< The `promotionTag` of its products, or the `tag` of its rewards.
    std::string name;
    std::string icon; ///< A glyph of the icon font.
    ListStyle style;
    ListMisc misc;
    double sortIndex = 0;
};

using CuratedLists = std::vector<List>;

struct News {
    std::string objectId;
    std::string title;
    std::string description;
    File image;
    std::string url;
};

using NewsList = std::vector<News>;

} // namespace fuvo
