#pragma once

#include "app/screen/page.h"
#include "app/ui/order_row.h"

namespace fuvo {

/// A titled page of order cards, each of which opens its order.
class OrderListPage : public Page {
public:
    void removeAllItems() { list.removeAllItems(); }

protected:
    OrderListPage(Screen& owner, std::string title, LoaderUse loader, ListUse use);
    ~OrderListPage() = default;

    ui_framework::ScrollView& list;

    /// `makeCard` runs whenever the row is drawn.
    void addCard(OrderPtr order, double height, std::function<OrderRow::Options()> makeCard);
};

} // namespace fuvo
