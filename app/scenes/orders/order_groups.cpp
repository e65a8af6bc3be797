/*
 * Places orders in titled, coloured groups by mapping each status to a stage, and picks an outline
 * colour from the same mapping. Both public functions go through stageOf, so moving a status to
 * another stage changes its group and can change its outline too.
 */
#include "app/scenes/orders/order_groups.h"

namespace fuvo {

using ui_framework::Colors;

namespace {

// The values before unlisted serve as indexes into the groups of groupOrders, so both must keep
// the same sequence.
enum Stage { waiting, toCollect, inDelivery, preparing, previous, unlisted };

Stage stageOf(const Order& order)
{
    switch (order.status) {
    case OrderStatus::waiting:
        return waiting;
    case OrderStatus::preparing:
        return preparing;
    case OrderStatus::ready:
        return isReadyToCollect(order) ? toCollect : inDelivery;
    case OrderStatus::completed:
    case OrderStatus::cancelled:
    case OrderStatus::refunded:
        return previous;
    default:
        return unlisted;
    }
}

} // namespace

std::vector<OrderGroup> groupOrders(const OrderList& orders, const OrderWording& words)
{
    // In the order of the stages.
    std::vector<OrderGroup> groups{
        {words.text("order_status_new"), &Colors::red},
        {words.text("order_status_ready"), &Colors::green},
        {words.text("order_status_in_delivery"), &Colors::yellow},
        {words.text("order_status_preparing"), &Colors::blue},
        {"POPRZEDNIE ZAMÓWIENIA", &Colors::black},
    };
    for (const OrderPtr& order : orders) {
        if (const Stage stage = stageOf(*order); stage != unlisted)
            groups[stage].orders.push_back(order);
    }
    // Runs after the filling, as removing a group earlier would shift the indexes.
    std::erase_if(groups, [](const OrderGroup& group) { return group.orders.empty(); });
    return groups;
}

Tone toneInList(const Order& order)
{
    switch (stageOf(order)) {
    case waiting:
        return &Colors::red;
    case inDelivery:
        return &Colors::yellow;
    case preparing:
        return &Colors::blue;
    // Takes toCollect, previous and unlisted: a cancelled order turns red, a refunded one green.
    default:
        return order.status == OrderStatus::cancelled ? &Colors::red : &Colors::green;
    }
}

} // namespace fuvo
