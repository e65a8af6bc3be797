#pragma once

#include <string>
#include <vector>

#include "app/data/records/order_form.h"
#include "platform/services/wall_clock.h"

// When an order is to be completed: what each choice writes into the form, and which dates there are to choose from.

namespace fuvo::checkout {

/// A store's schedule with its date worked out.
struct ScheduleItem {
    OrderSchedule schedule;
    Timestamp completion_time{};

    [[nodiscard]] bool isRepeating() const
    {
        return schedule.repeatInformation.minimum && schedule.repeatInformation.maximum;
    }
};

// Days are the calendar days of the store's clock, each at the same time of day: a day on which the clocks change has
// 23 or 25 hours.

/// Earliest first. A relative schedule falls on the first open day from its offset on, at the time of day of now.
[[nodiscard]] std::vector<ScheduleItem> scheduleItems(const std::vector<OrderSchedule>& schedules,
                                                      const std::optional<OpeningHours>& hours,
                                                      const platform::WallClock& storeClock);

/// The days that a repeating schedule offers, whether or not the store opens on them.
[[nodiscard]] std::vector<Timestamp> repeatableDays(const ScheduleItem& item, const platform::WallClock& storeClock);

/// A change of the kind drops the times, the schedule and the days that were chosen for the earlier one.
void setCompletionType(OrderForm& form, CompletionType type);

/// A time of day, for which the courier has to set out earlier.
void completeAt(OrderForm& form, Timestamp time, std::string scheduleObjectId, ScheduleTag tag);
void completeOnDate(OrderForm& form, const ScheduleItem& item);
/// No days change nothing.
void completeOnDays(OrderForm& form, const ScheduleItem& item, std::vector<RepeatDay> days);

/// The order is meant for later, but says not for when.
[[nodiscard]] bool lacksCompletionTime(const OrderForm& form);

/// Keeps the kind and drops the time, the schedule and the days, so that the customer chooses them again.
void forgetCompletionTime(OrderForm& form);

} // namespace fuvo::checkout
