#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>

#include "platform/services/wall_clock.h"

// Records keep the backend's spelling of their fields. A field that the backend left out holds its neutral default
// (empty, 0, false, the epoch) and is optional only where "absent" means something else. Distances are kilometres.

namespace fuvo {

using platform::Timestamp;

/// A place on the globe, in degrees.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPoint&) const = default;
};

/// A picture or document that the backend stores. It tests false when the record has none.
struct File {
    std::string name;
    std::string url;

    explicit operator bool() const { return !url.empty(); }

    /// The picture's id in the image cache.
    [[nodiscard]] std::string imageId() const { return name.substr(0, 9); }

    bool operator==(const File&) const = default;
};

/// An hour and a minute of the stores' clock, whatever the phone's zone.
struct TimeOfDay {
    int hour = 0;
    int min = 0;

    auto operator<=>(const TimeOfDay&) const = default;
};

/// A timetable's entries from Sunday to Saturday. A day may have none.
template <class Entry>
struct Week {
    std::array<std::optional<Entry>, 7> days;

    /// The entry of a weekday as `platform::LocalTime` counts them: 1 is Sunday.
    [[nodiscard]] const std::optional<Entry>& on(int weekday) const { return days.at(weekday - 1); }
    [[nodiscard]] std::optional<Entry>& on(int weekday) { return days.at(weekday - 1); }
};

/// How an order reaches the customer.
enum class DeliveryType { delivery, collect, sitin, room };

/// When an order is to be completed.
enum class CompletionType { asap, today, schedule };

enum class PaymentMethod { online, card, cash };

/// The delivery types that a promotion or a promo code is meant for; `none` when the record names nothing known.
enum class DeliveryScope { none, all, delivery, collect, sitin, room };

[[nodiscard]] constexpr bool covers(DeliveryScope scope, DeliveryType type)
{
    switch (scope) {
    case DeliveryScope::none:
        return false;
    case DeliveryScope::all:
        return true;
    case DeliveryScope::delivery:
        return type == DeliveryType::delivery;
    case DeliveryScope::collect:
        return type == DeliveryType::collect;
    case DeliveryScope::sitin:
        return type == DeliveryType::sitin;
    case DeliveryScope::room:
        return type == DeliveryType::room;
    }
    return false;
}

/// How a discount's number is read: as a fraction of 1 (`percent`) or as an amount (`value`).
enum class DiscountType { none, percent, value };

/// The answer of the cloud functions that report a status; 200 is success.
struct CloudStatusResult {
    int status = 0;
    std::string message;
};

} // namespace fuvo
