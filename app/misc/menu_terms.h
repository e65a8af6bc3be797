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

/// Leaves out the products whose end date has come: the menu is read without those that had ended, and one may end
/// while it is kept. A record without an end date is more likely spoilt than ended.
[[nodiscard]] ProductList currentProducts(ProductList products, Timestamp now);

/// The basket's automatic rows that the menu no longer offers on the same terms. The customer cannot take them out.
[[nodiscard]] BasketItems outdatedRows(BasketItems basket, const ProductList& products);

/// The customer's rows that the menu does not serve as they stand, each with the rows of its uid: a product or option
/// that `served`, the menu as it is served now, lacks, a size whose tag it lacks or has switched off, or more units
/// over `days` than the stock holds. The automatic rows are held to the stock alone, as one that the menu no longer
/// offers is `outdatedRows`'s. The rows put in first keep the stock. The backend refuses the whole order for any one of
/// them. A product that `menu`, the whole answer, lacks is taken for gone only when each of its records names its
/// product: otherwise the answer is more likely spoilt on its way.
[[nodiscard]] BasketItems unservedRows(const BasketItems& basket, const ProductList& menu, const ProductList& served,
                                       int days);

/// The rows at the menu's prices and stock and in its categories. A size is held by its tag, at whatever place the menu
/// gives it now, which is the place that the order names. The price is a product's own or that of its chosen size, an
/// option's own or the one that it lists for its product's size. A row keeps its price and its category where the menu
/// tells none.
[[nodiscard]] BasketItems repricedRows(BasketItems basket, const ProductList& products);

} // namespace fuvo
