#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/data/requests/catalogue.h"
#include "app/misc/opening_hours.h"

namespace fuvo {

class TempData;

/// Which search a list of stores answers: the same conditions find other stores around another address, or for
/// another customer, whose diets narrow them.
struct StoresSearch {
    StoresQuery query;
    std::optional<GeoPoint> location;
    std::string customer;

    /// The search of `query` for the customer and the address of this moment.
    [[nodiscard]] static StoresSearch of(StoresQuery query, const TempData& data);
    /// Whether it is made for the same customer at the same address, whatever it looks for.
    [[nodiscard]] bool isAlongside(const StoresSearch& other) const
    {
        return location == other.location && customer == other.customer;
    }
    bool operator==(const StoresSearch&) const = default;
};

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

    /// The answer to `search`.
    void setList(StoreList stores, StoresSearch search = {})
    {
        list_ = std::move(stores);
        answered_ = std::move(search);
    }
    void clearList() { list_.clear(); }
    /// Whether the list is the answer to `search`, if only with no stores.
    [[nodiscard]] bool answers(const StoresSearch& search) const { return answered_ == search; }
    /// Whether the list is the answer to a search for this customer at this address.
    [[nodiscard]] bool answersAlongside(const StoresSearch& search) const
    {
        return answered_ && answered_->isAlongside(search);
    }
    /// Drops the list with the search that it answers.
    void forgetSearch()
    {
        list_.clear();
        answered_.reset();
    }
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
    std::optional<StoresSearch> answered_;
};

} // namespace fuvo
