#pragma once

#include "app/data/records/product.h"
#include "app/misc/basket_item.h"
#include "platform/services/wall_clock.h"

// How the basket's rows stand against a store's menu at one moment. The backend reads an order's rows by the same rules
// (backend/cloud/order_lines.js), so that the price shown is the price charged: change them only together.

namespace fuvo {

/// The products that are inside their weekday window. The menu is cached whole, so that each reader decides this at the
/// moment it uses the menu.
[[nodiscard]] ProductList availableProducts(ProductList products, const platform::LocalTime& now);

/// Leaves out the products of the categories that their rules hide now.
[[nodiscard]] ProductList inShownCategories(ProductList products, const CategoryList& categories, Timestamp now,
                                            int hour);

/// The products of the categories that their rules hide now.
[[nodiscard]] ProductList inHiddenCategories(ProductList products, const CategoryList& categories, Timestamp now,
                                             int hour);

/// The basket's automatic rows that the menu no longer offers on the same terms. The customer cannot take them out.
[[nodiscard]] BasketItems outdatedRows(BasketItems basket, const ProductList& products);

/// The rows at the menu's prices and in its categories. The price is a product's own or that of its chosen size, an
/// option's own or the one that it lists for its product's size. A row keeps its price and its category where the menu
/// tells none: the backend refuses a product or a size that it lacks.
[[nodiscard]] BasketItems repricedRows(BasketItems basket, const ProductList& products);

} // namespace fuvo
