/*
 * Declares the page of past orders, whose cards get their contents from their order through
 * cardOf.
 */
#pragma once

#include "app/screen/order_list_page.h"

namespace fuvo {

class OrdersHistoryView : public OrderListPage {
public:
    explicit OrdersHistoryView(Screen& scene);

    void addItems(const OrderList& orders);

private:
    [[nodiscard]] OrderRow::Options cardOf(const Order& order) const;
};

} // namespace fuvo
