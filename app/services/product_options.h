#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/product.h"
#include "app/misc/collaborators.h"
#include "platform/core/lifetime.h"
#include "platform/services/wall_clock.h"

namespace fuvo {

/// A copy of an option's product, to be offered for one product.
struct OptionItem : Product {
    std::string title; ///< The name, with the price when it costs something.
    std::string parent_object_id;
};

struct OptionGroup {
    std::string name;
    std::string object_id;
    std::optional<int> limit_of_purchase;
    ProductRule rule; ///< Its `maximum` is absent only when the group has no limit at all.
    std::vector<OptionItem> items;
};

using OptionGroups = std::vector<OptionGroup>;

/// A product's groups out of its store's products, the most required first. Ids that the store does not sell now are
/// passed over.
[[nodiscard]] OptionGroups buildOptionGroups(const std::string& productObjectId,
                                             const std::vector<std::string>& groupIds, const ProductList& products,
                                             std::string_view currency);

/// Fetches the option groups of a product.
class ProductOptions {
public:
    ProductOptions(app_framework::Api& api, const std::string& currency, const platform::WallClock& clock)
        : api_(api), currency_(currency), clock_(clock)
    {
    }

    /// Answers at once when the store's menu is in the cache. When the request fails `onError` is called, and
    /// `onAbandoned` instead when the API layer has told the customer why.
    void get(const std::string& productObjectId, const std::vector<std::string>& groupIds,
             const std::string& storeObjectId, platform::Owner owner, std::function<void(const OptionGroups&)> callback,
             std::function<void()> onError = {}, std::function<void()> onAbandoned = {});

private:
    app_framework::Api& api_;
    const std::string& currency_;
    const platform::WallClock& clock_;
};

} // namespace fuvo
