#pragma once

#include <chrono>
#include <string>

#include "app/data/records/store.h"

// The store page, the option groups and the checkout share one cached copy of a menu, so that they agree on its prices.

namespace fuvo {

inline constexpr std::chrono::seconds menuCacheDuration{120};
inline constexpr std::chrono::seconds categoriesCacheDuration{300};

/// The id of the store whose products and categories a store shows: its own, unless it borrows another's.
[[nodiscard]] inline const std::string& menuSourceId(const Store& store)
{
    return store.misc.stock_source.empty() ? store.objectId : store.misc.stock_source;
}

[[nodiscard]] inline std::string menuCacheTag(const std::string& sourceId)
{
    return "getProducts_store" + sourceId;
}

[[nodiscard]] inline std::string categoriesCacheTag(const std::string& sourceId)
{
    return "getStoreCategories" + sourceId;
}

} // namespace fuvo
