#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/misc/opening_hours.h"

namespace fuvo {

/// The stores of the last search, and the rules of `opening_hours` as they stand at this moment. The records are the
/// ones that the screens show, so a change made here is seen everywhere; an id that is not listed changes nothing.
class Stores {
public:
    struct BasicData {
        std::string name;
        File logoUrlAdmin;
    };

    explicit Stores(const platform::WallClock& clock) : clock_(clock) {}

    [[nodiscard]] bool isOpen(bool isSwitchedOn, const Timetable& hours, int dayOffset = 0) const;
    [[nodiscard]] std::string openingTimeInfo(bool isSwitchedOn, const Timetable& hours) const;
    [[nodiscard]] std::optional<int> getOpenDayOffset(const Timetable& hours, int start = 1) const;
    [[nodiscard]] bool isOpenTomorrow(const Timetable& hours) const;
    /// Today's window, if the store opens today.
    [[nodiscard]] std::optional<OpeningDay> getOpenCloseTime(const Timetable& hours) const;
    [[nodiscard]] bool isCategoryAvailable(const CategoryRule& rule) const;

    void setList(StoreList stores)
    {
        list_ = std::move(stores);
        hasAnswer_ = true;
    }
    void clearList() { list_.clear(); }
    /// Whether a search has answered in this run, if only with no stores.
    [[nodiscard]] bool hasAnswer() const { return hasAnswer_; }
    void addItem(StorePtr store) { list_.push_back(std::move(store)); }

    /// All stores, or those of one cuisine.
    [[nodiscard]] StoreList getList(std::string_view cuisineTag = {}) const;
    /// Null when it is not listed.
    [[nodiscard]] StorePtr getStore(std::string_view objectId) const;
    [[nodiscard]] bool isStoreAvailable(std::string_view objectId) const { return getStore(objectId) != nullptr; }
    /// Empty when it is not listed.
    [[nodiscard]] BasicData getStoreBasicData(std::string_view objectId) const;

    /// `getStoreKey(id, &Store::name)`; the field's neutral default when the store is not listed.
    template <class Value>
    [[nodiscard]] Value getStoreKey(std::string_view objectId, Value Store::*field) const
    {
        const StorePtr store = getStore(objectId);
        return store ? (*store).*field : Value{};
    }

    /// `updateItem(id, &Store::isOpen, false)`.
    template <class Value>
    void updateItem(std::string_view objectId, Value Store::*field, std::type_identity_t<Value> value)
    {
        if (const StorePtr store = getStore(objectId))
            (*store).*field = std::move(value);
    }

    void setLabel(std::string_view objectId, std::string label);
    /// Zeroes the delivery price and says so on the store's label, or takes both back.
    void setFreeDelivery(std::string_view objectId, bool isOn);

private:
    const platform::WallClock& clock_;
    StoreList list_;
    bool hasAnswer_ = false;
};

} // namespace fuvo
