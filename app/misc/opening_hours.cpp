/*
 * Decides by a timetable and the local time whether a store, a category or a product is available,
 * and words the store's state for the customer. isOpen and getOpenDayOffset find a day's entry
 * through openDay. Stores and products are held to their windows by the minute, categories by the
 * whole hour.
 */
#include "app/misc/opening_hours.h"

#include "app/misc/text_forms.h"

namespace fuvo {
namespace {

using platform::LocalTime;

constexpr int daysInWeek = 7;

int weekdayAfter(int weekday, int days)
{
    // Weekdays run from 1 to 7. The added week keeps a negative offset in range: weekday 1 and -1
    // days give (0 - 1 + 7) % 7 + 1 = 7.
    return (weekday - 1 + days % daysInWeek + daysInWeek) % daysInWeek + 1;
}

bool isWithin(const LocalTime& now, TimeOfDay start, TimeOfDay end)
{
    const TimeOfDay time{now.hour, now.minute};
    return start <= time && time < end;
}

} // namespace

bool opening_hours::isOpen(bool isSwitchedOn, const Timetable& hours, const LocalTime& now, int dayOffset)
{
    const auto day = openDay(hours, now, dayOffset);
    return isSwitchedOn && day && hours->is_active && isWithin(now, day->open, day->close);
}

std::string opening_hours::openingTimeInfo(bool isSwitchedOn, const Timetable& hours, const LocalTime& now)
{
    constexpr auto closedForNow = "Teraz jesteśmy zamknięci wróć później.";
    if (!isSwitchedOn || !hours || !hours->on(now.weekday))
        return closedForNow;

    const OpeningDay& today = *hours->on(now.weekday);
    if (!today.is_open)
        return "Zamknięte. Sprawdź dni i godziny otwarcia.";

    const std::string closing = clockText(today.close);
    const std::string window = clockText(today.open) + " - " + closing;
    // Only hours are compared here. For a store that opens at 10:30, 9:59 gets the opening hours,
    // while 10:15 passes on to the check by minutes and gets the general closed line.
    if (now.hour < today.open.hour || now.hour > today.close.hour || !hours->is_active)
        return "Zamknięte. Godziny otwarcia " + window;
    if (!isWithin(now, today.open, today.close))
        return closedForNow;
    // The opening hour is tested first, so a store open from 10:00 to 11:00 reads as just opened
    // at 10:20, although that is also its last hour.
    if (now.hour == today.open.hour)
        return "Otwarte " + window;
    // Reached only when the store closes past the full hour, such as at 21:10 with closing at
    // 21:30.
    if (now.hour == today.close.hour)
        return "Ostatnie zamówienia zamykamy o " + closing;
    if (now.hour == today.close.hour - 1)
        return "Przyjmujemy zamówienia do " + closing;
    return "otwarte " + window;
}

std::optional<int> opening_hours::getOpenDayOffset(const Timetable& hours, const LocalTime& now, int start)
{
    for (int offset = 0; offset < daysInWeek; ++offset) {
        // The offset counts from the start day: on weekday 1 with a start of 2, a store that opens
        // only on weekday 5 gives 2.
        if (openDay(hours, now, start % daysInWeek + offset))
            return offset;
    }
    return std::nullopt;
}

std::optional<OpeningDay> opening_hours::openDay(const Timetable& hours, const LocalTime& now, int dayOffset)
{
    if (!hours)
        return std::nullopt;
    const auto& day = hours->on(weekdayAfter(now.weekday, dayOffset));
    return day && day->is_open ? day : std::nullopt;
}

bool opening_hours::isCategoryAvailable(const CategoryRule& rule, Timestamp now, int hour)
{
    if (rule.time_restriction_is_active && (hour < rule.start_time.hour || hour > rule.end_time.hour))
        return false;
    return !rule.date_restriction_is_active || (rule.start_date <= now && now <= rule.end_date);
}

bool opening_hours::isProductAvailable(const std::optional<AvailabilityTimes>& times, const LocalTime& now)
{
    if (!times)
        return true;
    // Once there is a timetable, a weekday without an entry makes the product unavailable.
    const auto& today = times->on(now.weekday);
    return today && today->is_active && isWithin(now, today->start, today->stop);
}

} // namespace fuvo
