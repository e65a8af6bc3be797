/*
 * Turns a store's product list into the option groups of one product. Groups and options are
 * themselves products in that list, linked by their ids. ProductOptions::get() requests the list
 * with the menu's cache tag, drops what is not available at the local time, and hands the rest to
 * buildOptionGroups(), which resolves the groups and then the options of each.
 */
#include "app/services/product_options.h"

#include <algorithm>

#include "app/data/menu_cache.h"
#include "app/data/requests/catalogue.h"
#include "app/misc/helper.h"
#include "app/misc/menu_terms.h"
#include "app_framework/data/api.h"

namespace fuvo {
namespace {

// The result points into the products of the list, so it must not be used after they are gone.
const Product* findProduct(const ProductList& products, const std::string& objectId)
{
    const auto product = std::ranges::find(products, objectId, &Product::objectId);
    return product == products.end() ? nullptr : product->get();
}

// An option without a price, or with a price of 0, shows its name alone.
std::string titleOf(const Product& option, std::string_view currency)
{
    const double price = option.price.value_or(0);
    return price > 0 ? option.name + " | " + TempHelper::priceDisplayName(price, currency) : option.name;
}

// A rule without a maximum takes the purchase limit instead. If that is absent too, the maximum
// stays empty, and showOptionSheet() allows as many choices as there are items.
OptionGroup emptyGroupOf(const Product& product)
{
    OptionGroup group{product.name, product.objectId, product.limitOfPurchase, product.rule};
    if (!group.rule.maximum)
        group.rule.maximum = product.limitOfPurchase;
    return group;
}

} // namespace

OptionGroups buildOptionGroups(const std::string& productObjectId, const std::vector<std::string>& groupIds,
                               const ProductList& products, std::string_view currency)
{
    OptionGroups groups;
    for (const std::string& groupId : groupIds) {
        const Product* source = findProduct(products, groupId);
        if (!source)
            continue;
        OptionGroup& group = groups.emplace_back(emptyGroupOf(*source));
        // A group stays in the result even when none of its options are found; its items are then
        // empty.
        for (const std::string& optionId : source->options) {
            if (const Product* option = findProduct(products, optionId))
                group.items.push_back({*option, titleOf(*option, currency), productObjectId});
        }
    }
    // The sort is stable, so groups with equal minimums keep the order of groupIds: minimums of 0,
    // 1 and 2 come out as 2, 1, 0.
    std::ranges::stable_sort(groups, std::greater{}, [](const OptionGroup& group) { return group.rule.minimum; });
    return groups;
}

void ProductOptions::get(const std::string& productObjectId, const std::vector<std::string>& groupIds,
                         const std::string& storeObjectId, platform::Owner owner,
                         std::function<void(const OptionGroups&)> callback, std::function<void()> onError,
                         std::function<void()> onAbandoned)
{
    // Without a product, a store or any groups there is nothing to ask for, so the callback gets
    // an empty result before this returns.
    if (productObjectId.empty() || storeObjectId.empty() || groupIds.empty()) {
        callback({});
        return;
    }
    // Availability is judged when the answer arrives, so a menu from the cache is still filtered
    // by the present time.
    const auto build = [this, productObjectId, groupIds, callback](const ProductList& products) {
        const ProductList served = availableProducts(products, clock_.localNow());
        callback(buildOptionGroups(productObjectId, groupIds, served, currency_));
    };
    api_.get(requests::getProducts, std::move(owner),
             {.tag = "getProducts",
              .query = {.store_object_id = storeObjectId},
              .cacheTag = menuCacheTag(storeObjectId),
              .cacheDuration = menuCacheDuration,
              .onSuccess = build,
              .onError = std::move(onError),
              .onAbandoned = std::move(onAbandoned)});
}

} // namespace fuvo
