#pragma once

#include "app/scenes/orders/order_groups.h"
#include "app/screen/order_list_page.h"

namespace fuvo {

class OrdersView : public OrderListPage {
public:
    explicit OrdersView(Screen& scene);

    /// Says that there are no orders when there are no groups.
    void addItems(const std::vector<OrderGroup>& groups);

    /// The invitation can outlive the screen, and so must `onAccept`.
    void showEmailInvitation(std::function<void()> onAccept);

private:
    [[nodiscard]] OrderRow::Options cardOf(const Order& order) const;
};

} // namespace fuvo
