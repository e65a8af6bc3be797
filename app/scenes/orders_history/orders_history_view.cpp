/*
 * Adds one card per order and translates the texts of its HistoryCard into the options of the row.
 */
#include "app/scenes/orders_history/orders_history_view.h"

#include "app/scenes/orders_history/history_card.h"
#include "app/screen/screen.h"

namespace fuvo {

OrdersHistoryView::OrdersHistoryView(Screen& scene) : OrderListPage(scene, "Historia zamówień", {}, {}) {}

void OrdersHistoryView::addItems(const OrderList& orders)
{
    // The callback holds its own copy of the pointer, so it does not depend on the list passed in.
    for (const OrderPtr& order : orders)
        addCard(order, OrderRow::getSetting(ui).height, [this, order] { return cardOf(*order); });
    list.updateScrollSize();
}

OrderRow::Options OrdersHistoryView::cardOf(const Order& order) const
{
    const HistoryCard card = historyCard(order, {app.strings, app.temp_helper});
    // The order_id slot carries the description here, which is the order time.
    return {.image = {.localFileName = card.icon},
            .title = TextPart{card.title},
            .order_id = {card.description},
            .marker = ui.colors.*card.tone,
            .orderStatus = OrderStatus::completed}; // Whatever its status, it has no time block here.
}

} // namespace fuvo
