#pragma once

#include <vector>

#include "app/screen/order_wording.h"

namespace fuvo {

struct OrderGroup {
    std::string title;
    Tone tone = nullptr;
    OrderList orders;
};

/// The groups that have an order, the most urgent first. Within a group the orders keep their sequence.
[[nodiscard]] std::vector<OrderGroup> groupOrders(const OrderList& orders, const OrderWording& words);

/// The colour of an order's outline.
[[nodiscard]] Tone toneInList(const Order& order);

} // namespace fuvo
