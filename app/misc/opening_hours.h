#pragma once

#include <optional>
#include <string>

#include "app/data/records/product.h"
#include "app/data/records/store.h"

// The rules of the timetables. A day's window includes its start, excludes its end and never runs past midnight.

namespace fuvo {

using Timetable = std::optional<OpeningHours>;

namespace opening_hours {

/// `isSwitchedOn` is the owner's switch. An offset asks about the same time on another day.
[[nodiscard]] bool isOpen(bool isSwitchedOn, const Timetable& hours, const platform::LocalTime& now, int dayOffset = 0);

/// The line that tells the customer how the store stands today.
[[nodiscard]] std::string openingTimeInfo(bool isSwitchedOn, const Timetable& hours, const platform::LocalTime& now);

/// How many days after the day `start` days from now the store first opens; nothing when it never does.
[[nodiscard]] std::optional<int> getOpenDayOffset(const Timetable& hours, const platform::LocalTime& now, int start);

/// The entry of the day `dayOffset` days from now, if the store opens then, whether or not the timetable is in force.
[[nodiscard]] std::optional<OpeningDay> openDay(const Timetable& hours, const platform::LocalTime& now, int dayOffset);

/// By whole hours: an end hour of 14 admits 14:59.
[[nodiscard]] bool isCategoryAvailable(const CategoryRule& rule, Timestamp now, int hour);

/// A product without a timetable is always available.
[[nodiscard]] bool isProductAvailable(const std::optional<AvailabilityTimes>& times, const platform::LocalTime& now);

} // namespace opening_hours

} // namespace fuvo
