/*
 * Words an order's state for the order screen: a coloured headline for the bar, a longer
 * description for the list, and the address and store details shown beside them. The headline and
 * the description each switch on the status by themselves, so a new status has to be considered in
 * both. Times come from the delivery information's drop time in the headline and from Schedule in
 * the description. The functions only read the order and return new values, so they can be called
 * in any order.
 */
#include "app/scenes/order/order_state.h"

#include "app/misc/text_forms.h"
#include "app/services/schedule.h"

namespace fuvo {

using ui_framework::Colors;

namespace {

// Only collection at the counter counts here; table and room orders get the same "around" wording
// as a delivery.
bool isCollected(const Order& order)
{
    return order.deliveryType == DeliveryType::collect;
}

std::string expectedTime(const Order& order, const OrderWording& words)
{
    return words.text(isCollected(order) ? "info_order_collect_after" : "info_order_delivery_around") + ": " +
           words.dateAndTime(order.deliveryInformation.drop_time);
}

OrderHeadline preparingHeadline(const Order& order, const OrderWording& words)
{
    const Timestamp dropTime = order.deliveryInformation.drop_time;
    // Checked first, because the texts below print the drop time. The last value sets hasOwnSize,
    // as this title is a whole sentence.
    if (!isKnown(dropTime))
        return {words.text("order_status_new_completion_time_not_provided"), &Colors::blue, true};

    // An order without a schedule, or with one tagged today or days, shows date and hour. With
    // another tag only the date is shown, after "Zaplanowane na: ".
    const bool hasHour =
        !order.schedule || order.schedule->tag == ScheduleTag::today || order.schedule->tag == ScheduleTag::days;
    return {hasHour ? expectedTime(order, words) : "Zaplanowane na: " + words.date(dropTime), &Colors::blue};
}

/// A table or room order that is ready waits for the customer as one at the counter does.
OrderHeadline readyHeadline(const Order& order, const OrderWording& words)
{
    const bool waits = isReadyToCollect(order);
    // An order that waits for the customer gets a green title with the code alone. One that is on
    // its way gets a yellow title, and the expected time may follow on a second line.
    OrderHeadline headline{
        .title = words.collectCode(order), .tone = waits ? &Colors::green : &Colors::yellow, .offersCode = true};
    if (!waits && isKnown(order.deliveryInformation.drop_time))
        headline.title += '\n' + expectedTime(order, words);
    return headline;
}

} // namespace

OrderHeadline headlineOf(const Order& order, const OrderWording& words)
{
    switch (order.status) {
    case OrderStatus::preparing:
        return preparingHeadline(order, words);
    case OrderStatus::ready:
        return readyHeadline(order, words);
    case OrderStatus::completed:
        return {"Odebrane", &Colors::green};
    case OrderStatus::cancelled:
        return {"Anulowane", &Colors::red};
    case OrderStatus::refunded:
        return {refundedText, &Colors::green};
    // A waiting order lands here, and so does a status that has no case above.
    default:
        return {words.text("order_status_new_title"), &Colors::red};
    }
}

std::string statusDescription(const Order& order, const OrderWording& words)
{
    // The line break is part of the text, so a case can append the time as a second line or leave
    // it out whole.
    const std::string scheduledTime = '\n' + Schedule{words.helper}.getDisplayInfo(order).time;
    switch (order.status) {
    case OrderStatus::waiting:
        // A waiting order shows a time only if it was scheduled and its completion time is known;
        // otherwise the title stands alone.
        return words.text("order_status_new_title") +
               (order.schedule && isKnown(order.completionTime) ? scheduledTime : "");
    case OrderStatus::preparing:
        return words.text("order_delivery_status_preparing_title") + scheduledTime;
    case OrderStatus::ready:
        return words.text(isReadyToCollect(order) ? "order_delivery_status_ready_title"
                                                  : "order_delivery_status_in_delivery_title");
    case OrderStatus::completed:
        return "Dostarczone";
    case OrderStatus::cancelled:
        return "Anulowane";
    case OrderStatus::refunded:
        return refundedText;
    default:
        return {};
    }
}

std::string deliveryAddressText(const DeliveryAddress& address)
{
    // The slash belongs to the flat number, so a house without flats leaves no loose separator at
    // the end.
    return streetAndNumber(address.street, address.building_number) +
           (address.flat_number.empty() ? "" : " / " + address.flat_number);
}

std::string collectAddressText(const StoreAddressInformation& address)
{
    // The comma is added only with a building number: "Długa" and "5" give "Długa, 5", and "Długa"
    // alone stays "Długa".
    return address.street + (address.building_number.empty() ? "" : ", " + address.building_number);
}

StoreAddressInformation storeContactOf(const Order& order)
{
    // Returned by value, so the result stays valid after the order is gone, and callers need no
    // check for a null store.
    return order.store ? order.store->addressInformation : StoreAddressInformation{};
}

std::string storeNameOf(const Order& order)
{
    return order.store ? order.store->name : "";
}

} // namespace fuvo
