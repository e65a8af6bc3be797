/*
 * Makes the order screens' short texts by passing keys and times to the string table and the time
 * helper.
 */
#include "app/screen/order_wording.h"

#include "app/misc/helper.h"
#include "app_framework/resources/strings.h"

namespace fuvo {

std::string OrderWording::text(std::string_view key) const
{
    return strings.getKey(key);
}

std::string OrderWording::date(Timestamp time) const
{
    return helper.timestampToString(time, true);
}

std::string OrderWording::dateAndTime(Timestamp time) const
{
    return helper.timestampToString(time);
}

std::string OrderWording::collectCode(const Order& order) const
{
    return text("collect_code") + ": " + order.orderId;
}

bool hasPlaceNumber(const Order& order)
{
    // An id of "0" counts as no number, just like an empty one.
    return !order.orderId.empty() && order.orderId != "0";
}

} // namespace fuvo
