/*
 * Answers questions about opening hours for the present moment, and finds or changes the stores of
 * the held list. The hour questions pass the timetable to `opening_hours` with the time read from
 * `clock_` at each call, so two calls may see different moments. Lookups and edits by id go
 * through `getStore`, which hands out the listed record itself, so a write through that pointer
 * changes what the list holds.
 */
#include "app/misc/stores.h"

#include <algorithm>

#include "app/data/temp_data.h"

namespace fuvo {

StoresSearch StoresSearch::of(StoresQuery query, const TempData& data)
{
    // The narrowing to one type is done on the answer, which holds every type.
    query.storeType.clear();
    // Address and customer are read at this call, so once either changes, a search built before no
    // longer equals one built after.
    return {.query = std::move(query),
            .location = data.get(temp::primaryDeliveryLocation),
            .customer = data.get(temp::userObjectId)};
}

bool Stores::isOpen(bool isSwitchedOn, const Timetable& hours, int dayOffset) const
{
    return opening_hours::isOpen(isSwitchedOn, hours, clock_.localNow(), dayOffset);
}

std::string Stores::openingTimeInfo(bool isSwitchedOn, const Timetable& hours) const
{
    return opening_hours::openingTimeInfo(isSwitchedOn, hours, clock_.localNow());
}

std::optional<int> Stores::getOpenDayOffset(const Timetable& hours, int start) const
{
    return opening_hours::getOpenDayOffset(hours, clock_.localNow(), start);
}

bool Stores::isOpenTomorrow(const Timetable& hours) const
{
    return opening_hours::openDay(hours, clock_.localNow(), 1) && hours->is_active;
}

std::optional<OpeningDay> Stores::getOpenCloseTime(const Timetable& hours) const
{
    return opening_hours::openDay(hours, clock_.localNow(), 0);
}

bool Stores::isCategoryAvailable(const CategoryRule& rule) const
{
    return opening_hours::isCategoryAvailable(rule, clock_.now(), clock_.localNow().hour);
}

StoreList Stores::getList(std::string_view cuisineTag) const
{
    // Copies the pointers, not the stores: erasing here leaves `list_` whole, while the records
    // stay shared with it.
    StoreList stores = list_;
    if (!cuisineTag.empty())
        std::erase_if(stores,
                      [&](const StorePtr& store) { return std::ranges::count(store->category, cuisineTag) == 0; });
    return stores;
}

StorePtr Stores::getStore(std::string_view objectId) const
{
    const auto store = std::ranges::find(list_, objectId, &Store::objectId);
    return store == list_.end() ? nullptr : *store;
}

Stores::BasicData Stores::getStoreBasicData(std::string_view objectId) const
{
    const StorePtr store = getStore(objectId);
    return store ? BasicData{store->name, store->logoUrlAdmin} : BasicData{};
}

void Stores::setLabel(std::string_view objectId, std::string label)
{
    updateItem(objectId, &Store::label, std::move(label));
}

void Stores::setFreeDelivery(std::string_view objectId, bool isOn)
{
    constexpr std::string_view freeDeliveryLabel = "darmowa dostawa";
    const StorePtr store = getStore(objectId);
    if (!store)
        return;

    StoreDeliveryInformation& delivery = store->deliveryInformation;
    // While delivery is free, `price` is 0 and `original_price` keeps the real one, so the kept
    // one has to win. A price of 9 becomes 0 with 9 kept, and a second call with `isOn` still
    // finds 9 instead of keeping 0.
    const auto fullPrice = delivery.original_price ? delivery.original_price : delivery.price;
    if (isOn) {
        delivery.original_price = fullPrice;
        delivery.price = 0;
        // Replaces whatever label was there; switching off clears this one and does not bring the
        // earlier one back.
        store->label = freeDeliveryLabel;
    } else {
        // The delivery address may change the price, which is then the price itself again.
        delivery.price = fullPrice;
        delivery.original_price.reset();
        if (store->label == freeDeliveryLabel)
            store->label.clear();
    }
}

} // namespace fuvo
