/*
 * Words a store's waiting time for one delivery type, or gives an empty text when that type's
 * setting is off or its time is unknown.
 */
#include "app/services/waiting_time.h"

#include "app/misc/text_forms.h"

namespace fuvo {
namespace {

// A wait of 1200 s with an offset of 600 s spans 20 to 30 minutes. Minutes are fractional, so 90 s
// counts as 1.5.
std::string rangeText(std::chrono::seconds wait, std::chrono::seconds offset)
{
    using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;
    return numberText(Minutes{wait}.count()) + "-" + numberText(Minutes{wait + offset}.count()) + " min";
}

} // namespace

std::string WaitingTime::getInfo(const Store& store, DeliveryType kind, bool isShort)
{
    const WaitingTimeSettings& settings = store.misc.waiting_time;
    // Heavy traffic comes first, and one active setting is enough, even that of the other delivery
    // type.
    if (store.highTraffic && (settings.delivery_is_active || settings.collect_is_active))
        return "DUŻY RUCH, powyżej 60 min oczekiwania";
    if (kind == DeliveryType::delivery && settings.delivery_is_active && store.deliveryWaitingTime)
        return (isShort ? "" : "Dostawa za: ") + rangeText(*store.deliveryWaitingTime, settings.delivery_offset);
    if (kind == DeliveryType::collect && settings.collect_is_active && store.collectWaitingTime)
        return "Odbiór za: " + rangeText(*store.collectWaitingTime, settings.collect_offset);
    return {};
}

} // namespace fuvo
