/*
 * Produces the short texts of an order's card in the list of orders: its state, its value and the
 * number of unread messages. The state text follows the status; orders being prepared or on their
 * way go on to a countdown, unless a schedule or a missing time decides first. The current time is
 * passed in, so the caller has to ask again for the countdown to move on.
 */
#include "app/scenes/orders/order_card_texts.h"

#include <algorithm>

#include "app/misc/text_forms.h"
#include "app/services/schedule.h"

namespace fuvo {

using namespace std::chrono_literals;

namespace {

constexpr auto longestCountdown = 60min;

/// To the nearest minute, and never negative.
std::chrono::minutes minutesUntil(Timestamp time, Timestamp now)
{
    // Half a minute is added before rounding down: 4 min 29 s gives 4 and 4 min 30 s gives 5. A
    // time already past gives 0.
    return std::max(std::chrono::floor<std::chrono::minutes>(time - now + 30s), 0min);
}

StatusTexts countdown(const Order& order, Timestamp now, const OrderWording& words, bool isDelivery)
{
    const Timestamp dropTime = order.deliveryInformation.drop_time;
    const auto left = minutesUntil(dropTime, now);

    // Compared after rounding: 60 minutes still counts down, and from 61 the date and time are
    // shown instead.
    if (left > longestCountdown)
        return {words.text(isDelivery ? "info_order_delivery_around" : "info_order_collect_after"),
                words.dateAndTime(dropTime)};
    if (left > 0min)
        return {isDelivery ? "dostawa za" : "odbiór za", std::to_string(left.count()) + " min"};
    // Reached with less than 30 seconds left and also once the time has passed, so a late order
    // keeps this text.
    return isDelivery ? StatusTexts{"dostawa", "jeszcze chwila"} : StatusTexts{.time1 = "powinno być gotowe"};
}

StatusTexts whilePreparing(const Order& order, Timestamp now, const OrderWording& words)
{
    // A schedule takes precedence, even when no drop time is known yet.
    if (order.schedule) {
        const auto [time, note] = Schedule{words.helper}.getDisplayInfo(order);
        return {"zaplanowane na", time, note};
    }
    // Has to come before the countdown, which would otherwise take an unknown time for a real one.
    if (!isKnown(order.deliveryInformation.drop_time))
        return {.time1 = "zaakceptowane", .time2 = "ustalamy czas dostawy"};
    return countdown(order, now, words, order.deliveryType == DeliveryType::delivery);
}

} // namespace

StatusTexts statusTexts(const Order& order, Timestamp now, const OrderWording& words)
{
    switch (order.status) {
    case OrderStatus::waiting:
        return {.time1 = "czeka na akceptacje", .time2 = "może to potrwać kilka minut"};
    case OrderStatus::preparing:
        return whilePreparing(order, now, words);
    case OrderStatus::ready:
        if (isReadyToCollect(order))
            return {.time1 = "Gotowe", .time2 = words.text("info_order_please_collect")};
        // Whatever is ready and not waiting at the counter or the table is on its way, as its group says.
        return countdown(order, now, words, true);
    case OrderStatus::cancelled:
        return {"anulowane"};
    case OrderStatus::refunded:
        return {refundedText};
    default:
        // Completed orders end up here, as does any status not listed; the date is added only when
        // it is known.
        return {isKnown(order.completionTime) ? "Zakończone: " + words.date(order.completionTime) : "Zakończone"};
    }
}

std::string valueText(const Order& order)
{
    // Without a value the card shows the number of product lines, not of pieces: one line with a
    // quantity of 3 gives "1".
    if (!order.orderValue)
        return std::to_string(order.products.size());
    // The same sum as the bill's total when the order has a value: 50 and 8 for delivery give 58.
    return "Wartość: " + numberText(*order.orderValue + order.deliveryPrice) + " zł";
}

int unreadMessages(const Order& order)
{
    // Counts the store's messages whose seen flag is false; the customer's own messages are left
    // out.
    return static_cast<int>(std::ranges::count(order.messageFromStore, false, &OrderMessage::seen));
}

} // namespace fuvo
