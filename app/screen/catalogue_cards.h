#pragma once

#include <optional>
#include <string>

#include "app/data/records/product.h"
#include "app/data/records/store.h"
#include "app/ui/store_item.h"
#include "app/ui/wall_item.h"

// What the feeds and the lists behind them write on a product's tile and on a store's card.

namespace fuvo {

class Stores;

/// "12.5zł": an amount as tiles and cards write it. Empty for none.
[[nodiscard]] std::string compactPrice(std::optional<double> amount);

/// The product under its store's name. For want of a picture of its own it shows the store's logo.
[[nodiscard]] WallItem::Options productTile(const Product& product, const Stores& stores);

/// All but the delivery, the waiting time and the diets, in which the lists differ.
[[nodiscard]] StoreItem::Options storeCard(const Store& store, const Stores& stores);

} // namespace fuvo
