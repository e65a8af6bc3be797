#pragma once

#include <string>
#include <vector>

#include "app/data/records/order.h"
#include "app/data/records/product.h"
#include "app/misc/basket_item.h"

// How a store's products and categories become its menu. Both lists come in the store's own order.

namespace fuvo {

/// A header with the products under it, of which there is at least one.
struct MenuSection {
    std::string objectId; ///< The category's; a special section has none.
    std::string name;
    std::string description;
    bool highlight = false;
    ProductList products;
};

using MenuSections = std::vector<MenuSection>;

/// The sections above the categories, each with the last product first. `ordered` is an earlier order's lines.
[[nodiscard]] MenuSections specialSections(const ProductList& products, const std::vector<OrderProduct>& ordered);

/// The categories that have products and that their rules allow now. A promotion of a category lends it its name.
[[nodiscard]] MenuSections categorySections(const ProductList& products, const CategoryList& categories, Timestamp now,
                                            int hour);

/// What the search looks through, the last product first.
[[nodiscard]] ProductList searchableProducts(const ProductList& products);

/// The promotions and the free delivery, which go into the basket by themselves, the last product first.
[[nodiscard]] ProductList automaticProducts(const ProductList& products);

} // namespace fuvo
