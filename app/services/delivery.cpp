/*
 * Decides whether a store delivers to the customer, at what terms and in what time. placeCustomer
 * measures the distances first, then getDeliveryPrice picks a zone by them and the terms are
 * written back into the store, where getStatus later finds the delivery distance.
 */
#include "app/services/delivery.h"

#include <algorithm>

#include "app/data/records/order_form.h"
#include "app/data/temp_data.h"
#include "platform/core/geometry.h"
#include "ui_framework/libs/helper.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;

constexpr double secondsPerKilometre = 300;
constexpr auto usualDuration = 20min;

} // namespace

DeliveryStatus Delivery::getStatus(const StorePtr& store) const
{
    if (!store)
        return DeliveryStatus::error;
    if (!store->deliveryType.delivery)
        return DeliveryStatus::not_available;
    if (!tempData_.get(temp::primaryDeliveryAddress).location())
        return DeliveryStatus::address_missing;

    const std::optional<double>& range = store->deliveryInformation.distance;
    // A missing range or an unmeasured distance does not count as too far, and neither does a
    // distance equal to the range.
    const bool isTooFar = range && store->delivery_distance && *store->delivery_distance > *range;
    return isTooFar ? DeliveryStatus::too_far : DeliveryStatus::ok;
}

Delivery::Terms Delivery::getDeliveryPrice(Store& store)
{
    StoreDeliveryInformation& delivery = store.deliveryInformation;
    const auto own = delivery.own.value_or(StoreDeliveryInformation::OwnTerms{delivery.price, delivery.minimum_order});
    // Ascending order makes the first zone that reaches the customer the nearest one: with zones
    // of 3 and 6, a customer at 4 gets the second. Price and minimum order fall back to the
    // store's own separately.
    std::ranges::stable_sort(delivery.zones, {}, &DeliveryZone::distance);
    for (const DeliveryZone& zone : delivery.zones) {
        if (store.distance && zone.distance >= *store.distance)
            return {zone.price ? zone.price : own.price, zone.minimum_order ? zone.minimum_order : own.minimum_order};
    }
    return {own.price, own.minimum_order};
}

void Delivery::placeCustomer(Store& store, GeoPoint customer)
{
    using ui_framework::Helper;
    if (!store.location)
        return;
    StoreDeliveryInformation& delivery = store.deliveryInformation;
    store.delivery_distance = Helper::distance(customer, delivery.location.value_or(*store.location));
    store.distance = Helper::distance(customer, *store.location);
    // Kept on the first call only, before the terms are overwritten. Otherwise a price of 10
    // replaced by a zone's 5 would pass for the store's own at the next address.
    if (!delivery.own)
        delivery.own = {delivery.original_price ? delivery.original_price : delivery.price, delivery.minimum_order};
    const auto [price, minimumOrder] = getDeliveryPrice(store);
    // Free delivery keeps the price at nothing and the zone's price for when it ends.
    (delivery.original_price ? delivery.original_price : delivery.price) = price;
    delivery.minimum_order = minimumOrder;
}

std::chrono::seconds Delivery::changeDistanceToDuration(double kilometres)
{
    // At 300 seconds a kilometre, 2.5 km take 750 seconds.
    return std::chrono::seconds{static_cast<long long>(platform::roundHalfUp(kilometres * secondsPerKilometre))};
}

std::chrono::seconds Delivery::getDeliveryDuration(const OrderForm* form, std::optional<GeoPoint> from,
                                                   std::optional<GeoPoint> to)
{
    // A duration of zero counts as not given, so the points decide next.
    if (form && form->delivery_information.delivery_duration > 0s)
        return form->delivery_information.delivery_duration;
    if (from && to)
        return changeDistanceToDuration(ui_framework::Helper::distance(*from, *to));
    return usualDuration;
}

} // namespace fuvo
