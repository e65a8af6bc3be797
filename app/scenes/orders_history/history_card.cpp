/*
 * Turns an order into the icon, title, description and colour of its history card. The delivery
 * type decides the icon and the wording of the title, while the description depends on the order
 * time and the colour on the status.
 */
#include "app/scenes/orders_history/history_card.h"

namespace fuvo {

using ui_framework::Colors;

namespace {

const char* iconOf(const Order& order)
{
    // An order without a delivery type is treated as collect.
    switch (order.deliveryType.value_or(DeliveryType::collect)) {
    case DeliveryType::delivery:
        return "app/images/delivery.png";
    case DeliveryType::sitin:
        return "app/images/sitin.png";
    case DeliveryType::room:
        return "app/images/room.png";
    default:
        return "app/images/collect.png";
    }
}

std::string titleOf(const Order& order, const OrderWording& words)
{
    if (order.deliveryType == DeliveryType::sitin)
        return hasPlaceNumber(order) ? words.text("info_order_to_table") + order.orderId
                                     : words.text("info_order_to_table_nr_not_provided");
    if (order.deliveryType == DeliveryType::room)
        return hasPlaceNumber(order) ? "Zamówienie do pokoju nr. " + order.orderId
                                     : "Zamówienie do pokoju (nr. nie podano)";
    // Also reached without a delivery type, since an empty optional equals neither value above.
    return order.orderId.empty() ? words.text("screen_orders_collection_code_pending") : words.collectCode(order);
}

} // namespace

HistoryCard historyCard(const Order& order, const OrderWording& words)
{
    // The tone relies on the sequence of the OrderStatus enumerators: those up to completed are
    // green, those after it red.
    return {.icon = iconOf(order),
            .title = titleOf(order, words),
            .description =
                isKnown(order.orderTime) ? words.text("word_order") + ": " + words.dateAndTime(order.orderTime) : "",
            .tone = order.status <= OrderStatus::completed ? &Colors::green : &Colors::red};
}

} // namespace fuvo
