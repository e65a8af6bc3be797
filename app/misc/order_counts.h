#pragma once

#include "app/data/records/order.h"

namespace fuvo {

/// The customer's active orders by stage.
struct OrderCounts {
    int waiting = 0;
    int preparing = 0;
    int delivering = 0;
    int ready = 0; ///< For collection.

    bool operator==(const OrderCounts&) const = default;
};

/// Finished orders, and those that await their online payment, are not counted.
[[nodiscard]] inline OrderCounts countByStage(const OrderList& orders)
{
    OrderCounts counts;
    for (const OrderPtr& order : orders) {
        if (order->status == OrderStatus::waiting)
            ++counts.waiting;
        else if (order->status == OrderStatus::preparing)
            ++counts.preparing;
        else if (order->status == OrderStatus::ready)
            ++(isReadyToCollect(*order) ? counts.ready : counts.delivering);
    }
    return counts;
}

} // namespace fuvo
