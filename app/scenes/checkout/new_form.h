#pragma once

#include "app/data/records/order_form.h"
#include "app/misc/basket_item.h"
#include "app/misc/collaborators.h"

namespace fuvo {
class Basket;
}

namespace fuvo::checkout {

/// Writes into the store's record how far it is from the customer's present address, when there is one.
void measureDistances(Store& store, const TempData& tempData);

/// The basket's rows as an order names them.
[[nodiscard]] std::vector<OrderItemRef> orderedItems(const BasketItems& basket);

/// The basket and the customer's saved address as an order to the store, with nothing chosen yet.
[[nodiscard]] OrderForm newForm(const Store& store, const Basket& basket, const TempData& tempData);

} // namespace fuvo::checkout
