#pragma once

#include "app/data/records/order.h"

// What the screens that follow orders are opened with.

namespace fuvo {

/// For "orders".
struct OrdersParams {
    bool refresh = false; ///< An order was just placed, so the first load waits for the backend.
};

/// For "order".
struct OrderParams {
    OrderPtr order;
};

} // namespace fuvo
