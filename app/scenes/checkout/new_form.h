#pragma once

#include "app/data/records/order_form.h"
#include "app/misc/collaborators.h"

namespace fuvo {
class Basket;
}

namespace fuvo::checkout {

/// Writes into the store's record how far it is from the customer's present address, when there is one.
void measureDistances(Store& store, const TempData& tempData);

/// The basket and the customer's saved address as an order to the store, with nothing chosen yet.
[[nodiscard]] OrderForm newForm(const Store& store, const Basket& basket, const TempData& tempData);

} // namespace fuvo::checkout
