/*
 * Words a scheduled order's time and picks the store's note that fits the delivery type; for other
 * types the note stays empty.
 */
#include "app/services/schedule.h"

#include "app/misc/helper.h"

namespace fuvo {

Schedule::DisplayInfo Schedule::getDisplayInfo(const Order& order) const
{
    if (!order.schedule)
        return {};

    DisplayInfo info{.time = timeLine(order)};
    if (order.deliveryType == DeliveryType::delivery)
        info.note = order.schedule->deliveryNote;
    else if (order.deliveryType == DeliveryType::collect)
        info.note = order.schedule->collectNote;
    return info;
}

// Reads the schedule unchecked, so the caller must have made sure that there is one.
std::string Schedule::timeLine(const Order& order) const
{
    const ScheduleTag tag = order.schedule->tag;
    if (tag == ScheduleTag::dates)
        return "Zaplanowane na wybrane dni";

    // A default timestamp means that no drop time is set, and the completion time stands in.
    const Timestamp dropTime = order.deliveryInformation.drop_time;
    const bool dateOnly = tag == ScheduleTag::other;
    return helper_.timestampToString(dropTime == Timestamp{} ? order.completionTime : dropTime, dateOnly);
}

} // namespace fuvo
