/*
 * Reads order schedules and delivery days from JSON. The two public decoders use different key
 * styles, camelCase for OrderSchedule and snake_case for DeliveryDay. Keys are matched exactly, so
 * one in the wrong style counts as absent and silently leaves its member unchanged.
 */
#include "app/data/records/decoders.h"
#include "app/data/records/schedule.h"

namespace fuvo {

// Either bound may come alone; the other then keeps the value it had.
static bool decode(JsonReader json, RepeatLimits& limits)
{
    json.read("minimum", limits.minimum);
    json.read("maximum", limits.maximum);
    return json.isRecord();
}

bool decode(JsonReader json, OrderSchedule& schedule)
{
    json.read("objectId", schedule.objectId);
    json.read("name", schedule.name);
    json.read("description", schedule.description);
    json.read("storeObjectId", schedule.storeObjectId);
    json.read("completionTime", schedule.completionTime);
    json.read("completionOffset", schedule.completionOffset);
    json.read("deliveryNote", schedule.deliveryNote);
    json.read("collectNote", schedule.collectNote);
    json.read("repeatInformation", schedule.repeatInformation);
    json.read("tag", schedule.tag);
    json.read("expirationDate", schedule.expirationDate);
    return json.isRecord();
}

bool decode(JsonReader json, DeliveryDay& day)
{
    json.read("name", day.name);
    json.read("completion_time", day.completion_time);
    json.read("object_id", day.object_id);
    json.read("times", day.times);
    return json.isRecord();
}

} // namespace fuvo
