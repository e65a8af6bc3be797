#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/records/product.h"

namespace fuvo {

/// A row of the basket: a copy of a product, or of one of the options chosen for it.
struct BasketItem : Product {
    std::string uid; ///< An option row carries that of its product's row.
    int quantity = 1;
    std::vector<std::string> selected_options; ///< The ids of a product row's options.
    std::optional<int> modifier;               ///< The chosen size's position in `modifiers`, counted from 0.
    std::string modifier_tag;                  ///< On an option row, the tag of the product's size.
    std::shared_ptr<const Product> unsized;    ///< The product before a size changed the row's name and price.

    /// The product as the menu has it, to add another unit from.
    [[nodiscard]] Product plainProduct() const { return unsized ? *unsized : static_cast<const Product&>(*this); }
};

using BasketItems = std::vector<BasketItem>;

inline constexpr auto emptiedBasketMessage = "Usunąłeś wszystkie przedmioty z koszyka!";

/// A promotion or free delivery, which the store page puts into the basket by itself.
[[nodiscard]] inline bool isAutomatic(const Product& product)
{
    return product.tag == product_tags::promotion || product.tag == product_tags::freeDelivery;
}

/// The units of all rows but the automatic ones; an option counts as a unit.
[[nodiscard]] int countedQuantity(const BasketItems& items);

/// Price times quantity over every row, the automatic ones included.
[[nodiscard]] double totalPrice(const BasketItems& items);

/// The most days that the stock lets the rows repeat on, each day taking all their units again; none when no row
/// has a limited stock.
[[nodiscard]] std::optional<int> daysInStock(const BasketItems& items);

} // namespace fuvo
