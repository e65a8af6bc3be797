/*
 * Works out which dates a store's schedules offer and writes the customer's pick into the order
 * form. Schedules first become dated items, sorted by time, and a repeating one is then spread
 * over a run of days. The functions that change the form go through setSchedule and setTimes, so a
 * new choice leaves nothing of the old one behind. Because setSchedule also clears the repeat
 * days, chosen days have to be stored after it has run.
 */
#include "app/scenes/checkout/completion.h"

#include <algorithm>

#include "app/misc/opening_hours.h"

namespace fuvo::checkout {

namespace {

using std::chrono::days;

// Counts the item's own day, so the last day on offer is 30 days after it.
constexpr days repeatableSpan{31};

void setTimes(OrderForm& form, Timestamp completion, Timestamp pickup)
{
    form.completion_time = form.delivery_information.drop_time = completion;
    form.delivery_information.pickup_time = form.delivery_information.possible_pickup_time = pickup;
}

void setSchedule(OrderForm& form, std::string objectId, ScheduleTag tag)
{
    form.schedule_object_id = std::move(objectId);
    form.schedule_tag = tag;
    form.repeat_information.clear();
}

/// The same time of day so many calendar days later. The day itself keeps its moment, which in the hour that the
/// clocks go back could be either of two.
Timestamp daysLater(const platform::WallClock& clock, Timestamp time, days count)
{
    if (count == days{0})
        return time;
    platform::LocalTime local = clock.toLocal(time);
    local.day += static_cast<int>(count.count());
    return clock.fromLocal(local);
}

} // namespace

std::vector<ScheduleItem> scheduleItems(const std::vector<OrderSchedule>& schedules,
                                        const std::optional<OpeningHours>& hours, const platform::WallClock& storeClock)
{
    const Timestamp now = storeClock.now();
    std::vector<ScheduleItem> items;
    for (const OrderSchedule& schedule : schedules) {
        Timestamp time = schedule.completionTime;
        // A schedule with a time of its own keeps it. One with neither a time nor a positive
        // offset keeps the empty time.
        if (const days offset = schedule.completionOffset; time == Timestamp{} && offset > days{0}) {
            const auto closedDays =
                opening_hours::getOpenDayOffset(hours, storeClock.toLocal(now), static_cast<int>(offset.count()));
            // Closed days push the date further: an offset of 2 with 1 closed day gives the third
            // day from now. Without an answer about the opening hours the offset stands alone.
            time = daysLater(storeClock, now, offset + days{closedDays.value_or(0)});
        }
        items.push_back({schedule, time});
    }
    // Stable, so that schedules with the same time stay in the order they came in.
    std::ranges::stable_sort(items, {}, &ScheduleItem::completion_time);
    return items;
}

std::vector<Timestamp> repeatableDays(const ScheduleItem& item, const platform::WallClock& storeClock)
{
    std::vector<Timestamp> times;
    for (days day{0}; day < repeatableSpan; ++day)
        times.push_back(daysLater(storeClock, item.completion_time, day));
    return times;
}

void setCompletionType(OrderForm& form, CompletionType type)
{
    // Picking the current kind again keeps the time already chosen for it.
    if (form.selected_completion_type == type)
        return;
    form.selected_completion_type = type;
    setSchedule(form, {}, ScheduleTag::other);
    setTimes(form, {}, {});
}

void completeAt(OrderForm& form, Timestamp time, std::string scheduleObjectId, ScheduleTag tag)
{
    setSchedule(form, std::move(scheduleObjectId), tag);
    // With a drop at 18:00 and a journey of 30 minutes, the pickup is at 17:30.
    setTimes(form, time, time - form.delivery_information.delivery_duration);
}

void completeOnDate(OrderForm& form, const ScheduleItem& item)
{
    setSchedule(form, item.schedule.objectId, item.schedule.tag);
    // A date is no time of day, so no journey is taken off and pickup equals completion.
    setTimes(form, item.completion_time, item.completion_time);
}

void completeOnDays(OrderForm& form, const ScheduleItem& item, std::vector<RepeatDay> days)
{
    if (days.empty())
        return;
    // After sorting, the last day is at the back, and its time becomes the completion time of the
    // whole order.
    std::ranges::sort(days);
    completeAt(form, days.back().completion_time, item.schedule.objectId, item.schedule.tag);
    // Must follow completeAt, which empties this list through setSchedule.
    form.repeat_information = std::move(days);
}

bool lacksCompletionTime(const OrderForm& form)
{
    // A schedule counts as chosen by its id, today's order by its time. Any other kind, or none,
    // lacks nothing.
    if (form.selected_completion_type == CompletionType::schedule)
        return form.schedule_object_id.empty();
    return form.selected_completion_type == CompletionType::today && form.completion_time == Timestamp{};
}

void forgetCompletionTime(OrderForm& form)
{
    setSchedule(form, {}, ScheduleTag::other);
    setTimes(form, {}, {});
}

} // namespace fuvo::checkout
