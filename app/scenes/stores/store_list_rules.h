#pragma once

#include <string_view>

#include "app/data/records/store.h"
#include "app/ui/store_item.h"

namespace fuvo {

/// The stores of a type, or of "all", whose name holds the text in either case.
[[nodiscard]] StoreList storesMatching(StoreList stores, std::string_view storeType, std::string_view text);

/// What a card of the list says of delivery. Unlike the feeds it goes by the distance to the store itself.
[[nodiscard]] StoreItem::Delivery listedDelivery(const Store& store);

} // namespace fuvo
