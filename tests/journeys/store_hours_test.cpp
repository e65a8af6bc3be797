#include <array>
#include <map>

#include "app/app.h"
#include "app/data/glyphs.h"
#include "app/misc/text_forms.h"
#include "platform/services/zoned_clock.h"
#include "tests/journeys/checkout_journey.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr std::array weekdays{"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
const std::string storeId = "closing-soon";
const std::string storeName = "Kawiarnia Ostatni Dzwonek";
const std::string categoryId = storeId + "-desserts";
const std::string productId = storeId + "-sundae";

json timeOfDay(int hour, int minute)
{
    return {{"hour", hour}, {"min", minute}};
}

/// A day's hours, from its start (included) to its end (excluded), by the store's clock.
struct Window {
    int weekday;
    json start;
    json end;
};

json timeOfDay(std::chrono::minutes sinceMidnight)
{
    const int count = static_cast<int>(sinceMidnight.count());
    return timeOfDay(count / 60, count % 60);
}

/// What the store's clock shows from half an hour ago until an hour from now, day by day, split at its midnight. It is
/// read minute by minute, since on a day that the clocks change it may skip an hour or show one twice.
std::vector<Window> aroundNow(const platform::WallClock& storeClock)
{
    std::map<int, std::pair<std::chrono::minutes, std::chrono::minutes>> shown; // By weekday: the first and the last.
    const platform::Timestamp now = storeClock.now();
    for (platform::Timestamp moment = now - 30min; moment <= now + 1h; moment += 1min) {
        const platform::LocalTime local = storeClock.toLocal(moment);
        const std::chrono::minutes minute = std::chrono::hours{local.hour} + std::chrono::minutes{local.minute};
        const auto day = shown.try_emplace(local.weekday, minute, minute).first;
        day->second = {std::min(day->second.first, minute), std::max(day->second.second, minute)};
    }
    std::vector<Window> windows;
    for (const auto& [weekday, minutes] : shown)
        windows.push_back({weekday, timeOfDay(minutes.first), timeOfDay(minutes.second + 1min)});
    return windows;
}

/// A week whose days are closed but those of the windows; `fill` words an entry.
json week(const std::vector<Window>& windows, const std::function<json(bool, const json&, const json&)>& fill)
{
    json days = json::object();
    for (const char* day : weekdays)
        days[day] = fill(false, timeOfDay(0, 0), timeOfDay(0, 0));
    for (const Window& window : windows)
        days[weekdays.at(window.weekday - 1)] = fill(true, window.start, window.end);
    return days;
}

/// A store far from the others that opened half an hour ago by its own clock and closes in an hour, and a product that
/// it serves as long. A phone on New York's clock or a server on UTC, reading those hours by its own zone, would find
/// it not yet open.
class StoreHoursJourney : public CheckoutJourney {
protected:
    void openTheStoreAroundNow()
    {
        const platform::ZonedClock storeClock{host().platform().clock, settings.store_time_zone};
        const std::vector<Window> windows = aroundNow(storeClock);
        json hours = week(windows, [](bool isOpen, const json& open, const json& close) {
            return json{{"is_open", isOpen}, {"open", open}, {"close", close}};
        });
        hours["is_active"] = true;
        json served = week(windows, [](bool isActive, const json& start, const json& stop) {
            return json{{"is_active", isActive}, {"start", start}, {"stop", stop}};
        });
        served["objectId"] = productId;

        put("AvailabilityTimes", served);
        put("Store", copyOf(backend.get("Store", "icecream"),
                            {{"objectId", storeId},
                             {"name", storeName},
                             {"searchTag", storeId},
                             {"userObjectId", "owner-" + storeId},
                             {"location", {{"__type", "GeoPoint"}, {"latitude", 51.1078}, {"longitude", 17.0327}}},
                             {"openingHours", hours}}));
        put("Category", copyOf(backend.get("Category", "icecream-desserts"),
                               {{"objectId", categoryId}, {"storeObjectId", storeId}}));
        const json servedTimes{{"__type", "Pointer"}, {"className", "AvailabilityTimes"}, {"objectId", productId}};
        put("Product", copyOf(backend.get("Product", "icecream-sundae"), {{"objectId", productId},
                                                                          {"storeObjectId", storeId},
                                                                          {"categoryObjectId", categoryId},
                                                                          {"availabilityTimes", servedTimes}}));
    }

    static json copyOf(json record, const json& changes)
    {
        for (const char* field : {"createdAt", "updatedAt"})
            record.erase(field);
        record.update(changes);
        return record;
    }

    /// Creates the record, or replaces the one that an earlier run left.
    void put(const std::string& className, json fields)
    {
        const std::string id = fields.at("objectId");
        if (backend.find(className, {{"objectId", id}}).empty()) {
            backend.create(className, fields);
            return;
        }
        fields.erase("objectId");
        backend.update(className, id, fields);
    }
};

TEST_F(StoreHoursJourney, AStoreShownOpenByItsOwnClockTakesTheOrderAtThePriceShown)
{
    timeZone = "America/New_York";
    startAsNewCustomer();
    openTheStoreAroundNow();
    enterAddress("Wrocław", "Świdnicka", "8");
    expectScene("category");
    settle();

    phone().tap(glyphs::search);
    expectScene("stores");
    phone().insertText("Kawiarnia");
    phone().wait(1s);
    phone().tap(storeName);
    expectScene("store");
    phone().scrollTo("Puchar owocowy");
    phone().expect("Minimalna kwota"); // The banner that tells whether the store is open.
    phone().expectNo("zamknię");

    addToBasket("Puchar owocowy");
    goToCheckout();

    choose("Dostawa", "Odbiór na miejscu");
    choose("BLIK", "Gotówką");
    phone().scrollAndTap("numeru telefonu");
    answer("600100200");
    phone().scrollAndTap("podaj imię i nazwisko");
    answer("Ola Nowak");
    order("22");
    expectScene("thank_you");

    const json orders = storedOrders();
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders[0]["storeObjectId"], storeId);
    EXPECT_EQ(numberText(orders[0]["orderValue"].get<double>() + orders[0]["deliveryPrice"].get<double>()), "22");
}

} // namespace
} // namespace fuvo
