/*
 * Replays a JSON table of moments through the store's opening check, the time labels, the day
 * pickers and the check for a passed time. Each test runs its rows once for every phone zone in
 * the table and expects the same answers, so a result that leaned on the phone's zone would fail
 * in some of them. Moments are written with their UTC offset and turned into absolute time before
 * they reach the app. The clock is part of the shared fixture, so a row sets it before asking
 * anything that depends on now.
 */
#include <fstream>
#include <set>

#include "app/data/records/decoders.h"
#include "app/scenes/checkout/completion.h"
#include "app/scenes/checkout/kept_choices.h"
#include "app/tests/domain/services_test.h"

// The table of store times that the backend's tests read too: the app must read a store's hours and count its days by
// the store's own clock, as the backend does, whatever the zone of the phone.

namespace fuvo {
namespace {

using Json = nlohmann::json;

Json readTable()
{
    std::ifstream file{FUVO_STORE_TIMES};
    return Json::parse(file);
}

/// "2024-06-10T12:00+02:00": a wall clock and its offset from UTC; Unix seconds, which a failure prints.
std::int64_t momentOf(const Json& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, offsetHours = 0, offsetMinutes = 0;
    char sign = '+';
    std::sscanf(text.get<std::string>().c_str(), "%d-%d-%dT%d:%d%c%d:%d", &year, &month, &day, &hour, &minute, &sign,
                &offsetHours, &offsetMinutes);
    const std::chrono::sys_days date{std::chrono::year{year} / month / day};
    // The sign covers the minutes too: "-03:30" gives -210. Text without an offset counts as UTC.
    const std::chrono::minutes offset{(offsetHours * 60 + offsetMinutes) * (sign == '-' ? -1 : 1)};
    // The offset is taken away to reach UTC: 12:00 at +02:00 is 10:00 UTC, or 1718013600 for the
    // date above.
    const Timestamp moment = date + std::chrono::hours{hour} + std::chrono::minutes{minute} - offset;
    return moment.time_since_epoch().count();
}

Timestamp timestampOf(const Json& text)
{
    return Timestamp{std::chrono::seconds{momentOf(text)}};
}

std::int64_t secondsOf(Timestamp time)
{
    return time.time_since_epoch().count();
}

class StoreTimes : public ServicesTest {
protected:
    // Read anew for each test, as GoogleTest builds a new fixture every time.
    const Json table = readTable();

    /// Runs `check` with the phone's clock set to each of the table's zones in turn.
    void inEveryZone(const std::function<void()>& check)
    {
        // A failed ASSERT leaves just this function, which is enough since the tests do nothing
        // after it.
        ASSERT_FALSE(table["zones"].empty());
        for (const Json& zone : table["zones"]) {
            SCOPED_TRACE("the phone in " + zone.get<std::string>());
            device.clock().setZone(zone.get<std::string>());
            check();
        }
    }

    void setNow(const Json& text) { device.clock().set(timestampOf(text)); }
};

TEST_F(StoreTimes, AStoreOpensAndServesByItsOwnClock)
{
    // Decoded once, outside the loop: the same records have to give the right answers in every
    // zone.
    const Store store = JsonReader{table["store"]}.as<Store>();
    const Product product = JsonReader{table["product"]}.as<Product>();
    const Category category = JsonReader{table["category"]}.as<Category>();
    inEveryZone([&] {
        for (const Json& each : table["moments"]) {
            SCOPED_TRACE(each["name"].get<std::string>());
            setNow(each["at"]);
            EXPECT_EQ(app().stores.isOpen(store.isOpen, store.openingHours), each["open"].get<bool>());
            EXPECT_EQ(app().services.products.isAvailable(product.availabilityTimes), each["served"].get<bool>());
            EXPECT_EQ(app().stores.isCategoryAvailable(category.rule), each["category"].get<bool>());
        }
    });
}

TEST_F(StoreTimes, TimesAreWrittenByTheStoresCalendar)
{
    inEveryZone([&] {
        for (const Json& each : table["labels"]) {
            SCOPED_TRACE(each["name"].get<std::string>());
            setNow(each["at"]);
            // The label depends on both moments: the time to be written and the `at` that the
            // clock shows.
            EXPECT_EQ(app().temp_helper.timestampToString(timestampOf(each["time"])), each["label"].get<std::string>());
        }
    });
}

TEST_F(StoreTimes, DaysAreCountedOnTheStoresCalendar)
{
    inEveryZone([&] {
        for (const Json& each : table["days"]) {
            SCOPED_TRACE(each["name"].get<std::string>());
            const Timestamp from = timestampOf(each["from"]);
            const int days = each["days"].get<int>();

            const std::vector<Timestamp> repeatDays =
                checkout::repeatableDays({.completion_time = from}, app().store_clock);
            // The index is the number of days from the start. `reaches` is given as a moment,
            // because a calendar day lasts 23 or 25 hours when the clocks change.
            EXPECT_EQ(secondsOf(repeatDays.at(days)), momentOf(each["reaches"]));
            // A set drops repeats, so equal sizes mean that no date comes twice. Adding plain 24
            // hours could repeat one: 00:30 on a 25-hour day would lead to 23:30 on the same date.
            std::set<std::string> dates;
            for (const Timestamp day : repeatDays)
                dates.insert(app().temp_helper.timestampToString(day, true));
            EXPECT_EQ(dates.size(), repeatDays.size());

            // The schedule below has an offset instead of a date, and that offset counts from now.
            device.clock().set(from);
            const auto relative = checkout::scheduleItems({{.completionOffset = std::chrono::days{days}}}, std::nullopt,
                                                          app().store_clock);
            EXPECT_EQ(secondsOf(relative.at(0).completion_time), momentOf(each["reaches"]));
        }
    });
}

/// The form as the checkout's pickers fill it in for the row's choice.
OrderForm chosenIn(const Json& row)
{
    const std::string completion = row["completion"].get<std::string>();
    // Without a time this is the epoch, which the "asap" branch does not read.
    const Timestamp time = row.contains("time") ? timestampOf(row["time"]) : Timestamp{};
    OrderForm form;
    if (completion == "asap") {
        checkout::setCompletionType(form, CompletionType::asap);
    } else if (completion == "today") {
        checkout::setCompletionType(form, CompletionType::today);
        // The tag is read from the form after setCompletionType has run, so the two calls cannot
        // change places.
        checkout::completeAt(form, time, "today", form.schedule_tag);
    } else {
        checkout::setCompletionType(form, CompletionType::schedule);
        // Built as JSON so that the row's tag goes through the app's own decoder.
        const Json schedule{{"objectId", "week"}, {"tag", row["tag"]}};
        const checkout::ScheduleItem item{JsonReader{schedule}.as<OrderSchedule>(), time};
        std::vector<RepeatDay> days;
        for (const Json& day : row.value("days", Json::array()))
            days.push_back({timestampOf(day)});
        // Listed days win over the tag. Without them, a `days` schedule completes at the row's
        // time, and other tags complete on the date of the item.
        if (!days.empty())
            checkout::completeOnDays(form, item, days);
        else if (item.schedule.tag == ScheduleTag::days)
            checkout::completeAt(form, time, item.schedule.objectId, ScheduleTag::days);
        else
            checkout::completeOnDate(form, item);
    }
    return form;
}

TEST_F(StoreTimes, ATimeChosenEarlierHasComeByTheSameRuleAsOnTheServer)
{
    inEveryZone([&] {
        for (const Json& each : table["passed"]) {
            SCOPED_TRACE(each["name"].get<std::string>());
            setNow(each["at"]);
            // The form is built from the row alone, so `at` stands for the later moment when the
            // earlier choice is looked at again.
            EXPECT_EQ(checkout::hasPassed(chosenIn(each), app().platform.clock.now()), each["passed"].get<bool>());
        }
    });
}

} // namespace
} // namespace fuvo
