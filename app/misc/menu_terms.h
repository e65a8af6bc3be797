#pragma once

#include "app/data/records/product.h"
#include "app/misc/basket_item.h"
#include "platform/services/wall_clock.h"

// How the basket's rows stand against a store's menu at one moment.

namespace fuvo {

/// The products that are inside their weekday window.
[[nodiscard]] ProductList availableProducts(ProductList products, const platform::LocalTime& now);

/// The basket's automatic rows that the menu no longer offers on the same terms. The customer cannot take them out.
[[nodiscard]] BasketItems outdatedRows(BasketItems basket, const ProductList& products);

} // namespace fuvo
