#include "app/scenes/stores/store_list_rules.h"

#include "app/screen/catalogue_cards.h"
#include "platform/core/utf8.h"

namespace fuvo {

StoreList storesMatching(StoreList stores, std::string_view storeType, std::string_view text)
{
    const std::string wanted = platform::utf8::lower(text);
    std::erase_if(stores, [&](const StorePtr& store) {
        const bool isOfType = storeType == "all" || storeType == store->storeType;
        return !isOfType || platform::utf8::lower(store->name).find(wanted) == std::string::npos;
    });
    return stores;
}

StoreItem::Delivery listedDelivery(const Store& store)
{
    const StoreDeliveryInformation& terms = store.deliveryInformation;
    if (!store.distance)
        return {.isAvailable = true};
    if (!store.deliveryType.delivery)
        return {.text = "dostawa nie dostępna"};
    if (terms.distance && *store.distance > *terms.distance)
        return {.text = "jesteś za daleko"};
    return {.text = compactPrice(terms.price), .isAvailable = true};
}

} // namespace fuvo
