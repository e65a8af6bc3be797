#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/data/records/common.h"

namespace fuvo {

/// How the customer picks the time of a schedule; `other` also stands for no tag.
enum class ScheduleTag { other, today, days, dates };

/// How many days a multi-day order may hold. A schedule repeats when it has both.
struct RepeatLimits {
    std::optional<int> minimum;
    std::optional<int> maximum;
};

/// A store's offer of later completion.
struct OrderSchedule {
    std::string objectId;
    std::string name;
    std::string description;
    std::string storeObjectId;
    Timestamp completionTime{}; ///< The epoch for a time relative to the day of ordering.
    std::chrono::days completionOffset{0};
    std::string deliveryNote;
    std::string collectNote;
    RepeatLimits repeatInformation;
    ScheduleTag tag = ScheduleTag::other;
    std::optional<Timestamp> expirationDate; ///< The backend lists only schedules that have one.

    [[nodiscard]] bool hasExpired(Timestamp now) const { return expirationDate && *expirationDate <= now; }
};

/// A day on which a schedule can still be fulfilled.
struct DeliveryDay {
    std::string name;
    Timestamp completion_time{};
    std::string object_id; ///< The schedule's id.
    std::vector<Timestamp> times;
};

/// One day of a multi-day order.
struct RepeatDay {
    Timestamp completion_time{};

    auto operator<=>(const RepeatDay&) const = default;
};

} // namespace fuvo
