/*
 * Builds a fresh order from the saved address and location in TempData, the basket's rows and
 * note, and the store's record. newForm takes its delivery time from store.distance, which
 * measureDistances writes, so a measurement has to come first for that time to reflect it.
 */
#include "app/scenes/checkout/new_form.h"

#include "app/data/temp_data.h"
#include "app/misc/basket.h"
#include "app/services/delivery.h"
#include "ui_framework/libs/helper.h"

namespace fuvo::checkout {

namespace {

DeliveryAddress customerOf(const TempData& tempData)
{
    const DeliveryAddress& saved = tempData.get(temp::primaryDeliveryAddress);
    // With no known location the coordinates are those of a default GeoPoint, while the address
    // text is still filled in.
    const GeoPoint location = tempData.get(temp::primaryDeliveryLocation).value_or(GeoPoint{});
    return {.city = saved.city,
            .street = saved.street,
            .building_number = saved.building_number,
            .flat_number = saved.flat_number,
            .postcode = saved.postcode,
            .phone_number = saved.phone_number,
            .notes = saved.notes,
            .latitude = location.latitude,
            .longitude = location.longitude,
            .user_name = saved.user_name,
            .store_regulation_accepted = true};
}

} // namespace

void measureDistances(Store& store, const TempData& tempData)
{
    using ui_framework::Helper;
    const std::optional<GeoPoint>& customer = tempData.get(temp::primaryDeliveryLocation);
    // With either point unknown, the distances already in the record stay as they were; they are
    // not reset.
    if (!customer || !store.location)
        return;
    // Delivery may start from a place other than the store. If none is named, both distances are
    // equal.
    store.delivery_distance = Helper::distance(*customer, store.deliveryInformation.location.value_or(*store.location));
    store.distance = Helper::distance(*customer, *store.location);
}

std::vector<OrderItemRef> orderedItems(const BasketItems& basket)
{
    std::vector<OrderItemRef> items;
    for (const BasketItem& row : basket)
        items.push_back({.objectId = row.objectId, .quantity = row.quantity, .modifier = row.modifier, .uid = row.uid});
    return items;
}

OrderForm newForm(const Store& store, const Basket& basket, const TempData& tempData)
{
    OrderForm form{
        .message = basket.getNote(), .delivery_address = customerOf(tempData), .store_object_id = store.objectId};
    // A distance that was never measured counts as 0 here, which gives the duration for no
    // distance at all.
    form.delivery_information.delivery_duration = Delivery::changeDistanceToDuration(store.distance.value_or(0));
    form.item_object_id = orderedItems(basket.getItems());
    return form;
}

} // namespace fuvo::checkout
