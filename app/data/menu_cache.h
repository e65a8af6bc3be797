#pragma once

#include <chrono>
#include <string>

// The store page, the option groups and the checkout share one cached copy of a menu, so that they agree on its prices.

namespace fuvo {

inline constexpr std::chrono::seconds menuCacheDuration{120};

/// The id is that of the store whose products the menu shows.
[[nodiscard]] inline std::string menuCacheTag(const std::string& menuSourceId)
{
    return "getProducts_store" + menuSourceId;
}

} // namespace fuvo
