#pragma once

#include "app/data/records/store.h"
#include "app/ui/store_product_row.h"

// What every list of menu rows decides about a product in the same way.

namespace fuvo {

/// It has sizes or option groups, so only the product overlay can add it.
[[nodiscard]] bool hasChoices(const Product& product);

/// A promotion that applies by its rule, and is not bought.
[[nodiscard]] bool isRulePromotion(const Product& product);

/// Whether the product itself allows a "+" on its row. The store has a say too.
[[nodiscard]] bool isOrderable(const Product& product);

/// Whether the store hands over orders from its menu; room service alone does not count.
[[nodiscard]] bool canOrder(const Store& store);

/// A status in place of a price.
[[nodiscard]] PricePart statusPrice(const ui_framework::Ui& ui, std::string status);

/// A product as a menu row, all but the counter's value and the callback of "+".
[[nodiscard]] StoreProductRow::Options menuRowOptions(const ui_framework::Ui& ui, const Product& product,
                                                      bool hasControls);

} // namespace fuvo
