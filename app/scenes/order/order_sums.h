#pragma once

#include <string>
#include <vector>

#include "app/data/records/order.h"

namespace fuvo {

/// What the ordered lines cost before any discount, over all the days of the order.
[[nodiscard]] double productsValue(const Order& order);

/// The lines of the bill, ending with the total. The discounts are only shown: the order's value has them taken off.
[[nodiscard]] std::vector<std::string> sumLines(const Order& order);

} // namespace fuvo
