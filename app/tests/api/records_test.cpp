/*
 * Feeds JSON through the record decoders and checks what the records hold afterwards. Each test
 * builds a JSON value, passes it to decoded() and compares fields, without an app or a server.
 * Together the tests fix how tolerant decoding is: an unusable value counts as absent and leaves
 * the field at its default, while a list drops the entry or, for sizes, keeps its place. The last
 * test also runs the encoders and expects an equal record back.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/data/records/decoders.h"
#include "app/data/records/encoders.h"
#include "app/data/records/feed.h"
#include "app/data/records/loyalty.h"
#include "app/data/records/order.h"
#include "app/data/records/product.h"
#include "app/data/records/remote_config.h"
#include "app/data/records/user.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;

// Takes JSON, but a record can be passed as well: it is first converted to JSON by its encoder,
// which the round-trip test relies on.
template <class Record>
Record decoded(const json& value)
{
    return JsonReader{value}.as<Record>();
}

TEST(Records, ReadNumbersAndTextsForEachOtherAndNothingElse)
{
    // Each row gives one JSON value and what it reads as, with {} for no value. Blanks around a
    // number are ignored for the number but kept in the text, so " 7.5 " gives 7.5 and the
    // unchanged text. An empty string is still a text, while null is neither.
    const struct {
        const char* value;
        std::optional<double> number;
        std::optional<std::string> text;
    } cases[]{
        {"12.5", 12.5, "12.5"},
        {"48600700800", 48600700800.0, "48600700800"},
        {R"(" 7.5 ")", 7.5, " 7.5 "},
        {R"("7 zł")", {}, "7 zł"},
        {R"("nan")", {}, "nan"},
        {R"("")", {}, ""},
        {"null", {}, {}},
        {"true", {}, {}},
        {"[1]", {}, {}},
        {"{}", {}, {}},
    };
    for (const auto& [value, number, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(decoded<std::optional<double>>(json::parse(value)), number);
        EXPECT_EQ(decoded<std::optional<std::string>>(json::parse(value)), text);
    }
}

TEST(Records, SurviveAnyValueInAnyField)
{
    const json sample = json::parse(R"({"objectId": "X", "status": 1, "stock": 2, "price": 3, "expirationDate": 4,
        "location": {"latitude": 1}, "category": ["a"], "openingHours": {"monday": {"open": {"hour": 1}}},
        "deliveryInformation": {"zones": [{"price": 1}], "drop_time": 5, "free_from_order_value": {"value": 1}},
        "misc": {"tags": ["a"], "waiting_time": {"delivery_offset": 1}}, "modifiers": [{"price": 1}],
        "rule": {"discount_type": "value"}, "store": {"name": "a"}, "schedule": {"completionOffset": 1},
        "products": [{"quantity": 1}], "reward": {"state": "ready"}, "parent": {"value": 1}, "sections": {"vek": true},
        "agreements": [{"time": 1}], "preferences": {"diet": ["a"]}, "messageFromStore": [{"seen": true}]})");
    const json oddValues = json::parse(R"([null, true, -1e300, 1e300, "x", [], [null, [1]], {}, {"__type": 1}])");

    const json leaves = sample.flatten();
    for (const auto& leaf : leaves.items()) {
        // Climbs from a leaf to its top-level field: /openingHours/monday/open/hour is followed by
        // /openingHours/monday/open, and so on. It stops before the empty pointer, which would
        // replace the entire record.
        for (json::json_pointer field{leaf.key()}; !field.empty(); field.pop_back()) {
            for (const json& odd : oddValues) {
                // A fresh copy keeps the oddity to one field at a time.
                json record = sample;
                record[field] = odd;
                EXPECT_NO_THROW((decoded<Store>(record), decoded<Product>(record), decoded<Order>(record),
                                 decoded<List>(record), decoded<Promote>(record), decoded<RewardRedeemed>(record),
                                 decoded<PromoCodeRedeemed>(record), decoded<User>(record),
                                 decoded<RemoteConfig>(record)))
                    << field << " = " << odd;
            }
        }
    }
}

TEST(Records, TakeWhatIsUnusableAsAbsent)
{
    // Of the three entries only the object is a store; null and 5 leave no gap in the list.
    const auto stores = decoded<StoreList>(json::parse(R"([null, 5, {
        "name": null, "category": ["pizza", null, {}], "isOpen": "true", "location": {"latitude": 52},
        "openingHours": {"is_active": true, "sunday": 3, "monday": {"is_open": true, "open": {"hour": "9", "min": 5}}},
        "deliveryInformation": {"price": "8.5", "zones": [{"distance": 3}, {"price": 4}, {"distance": "6", "price": 9}],
                                "free_from_order_value": {"is_active": true, "value": "dużo"}}}])"));
    ASSERT_EQ(stores.size(), 1u);
    const Store& store = *stores[0];
    EXPECT_EQ(store.name, "");
    EXPECT_THAT(store.category, ElementsAre("pizza"));
    EXPECT_FALSE(store.isOpen);
    EXPECT_FALSE(store.location);
    // Monday is asked for as 2 below, so 1 is Sunday, whose value 3 is not an object and reads as
    // no hours.
    EXPECT_FALSE(store.openingHours.value().on(1));
    EXPECT_EQ(store.openingHours.value().on(2).value().open, (TimeOfDay{9, 5}));
    EXPECT_EQ(store.deliveryInformation.price, 8.5);
    // A zone needs a distance: {"price": 4} is dropped, while {"distance": 3} stays without a
    // price and the text "6" counts as a number.
    EXPECT_THAT(store.deliveryInformation.zones, ElementsAre(testing::Field(&DeliveryZone::price, std::nullopt),
                                                             testing::Field(&DeliveryZone::distance, 6)));
    // The offer is marked active, but its value is not a number, and that switches it off.
    EXPECT_FALSE(store.deliveryInformation.free_from_order_value.is_active);

    const auto cities = decoded<std::vector<CityEntry>>(
        json::parse(R"([{"name": "Łódź", "latitude": 51.8}, {"name": "Kraków", "latitude": 50, "longitude": 20}])"));
    // Half a position is not enough: Łódź has no longitude and is left out.
    EXPECT_THAT(cities, ElementsAre(testing::Field(&CityEntry::name, "Kraków")));

    const auto order = decoded<Order>(json::parse(R"({
        "orderId": 1234, "deliveryType": "drone", "completionTime": 500, "customerInfo": {"phone_number": 48600700800},
        "store": {"__type": "Pointer", "objectId": "S"}, "schedule": {"__type": "Object", "tag": "days"}})"));
    EXPECT_EQ(order.orderId, "1234");
    EXPECT_EQ(order.status, OrderStatus::unknown);
    EXPECT_FALSE(order.deliveryType);
    // A pointer carries no store fields, so it reads as no store, whereas the schedule with type
    // "Object" is read.
    EXPECT_FALSE(order.store);
    EXPECT_EQ(order.schedule.value().tag, ScheduleTag::days);
    // The order has no drop_time of its own, so completionTime fills it, taken as seconds.
    EXPECT_EQ(order.deliveryInformation.drop_time, Timestamp{500s});
    EXPECT_EQ(order.customerInfo.phone_number, "48600700800");
}

TEST(Records, KeepEverySizeAtItsPosition)
{
    const auto product = decoded<Product>(json::parse(R"({"modifiers": [null, {"name": "Duża"}]})"));
    ASSERT_EQ(product.modifiers.size(), 2u);
    // The null size stays as an inactive entry. Dropping it would move "Duża" from index 1 to 0
    // and change what a position refers to.
    EXPECT_FALSE(product.modifiers[0].is_active);
    EXPECT_TRUE(product.modifiers[1].is_active);
    EXPECT_EQ(product.stock, Product::unlimitedStock);
}

TEST(Records, ComeBackFromTheirFilesUnchanged)
{
    // Fields of the same type hold different values, so a value that comes back in the wrong field
    // breaks the equality.
    const DeliveryAddress address{"Łódź",   "Długa", "5",  "2",  "90-001", "48600",
                                  "kod 12", 51.7,    19.4, true, false,    "Ola"};
    EXPECT_EQ(decoded<DeliveryAddress>(address), address);

    const PromoCodeRedeemed code{"R",
                                 2,
                                 Timestamp{9s},
                                 {"P", "Lato", "voucher", "lato", "opis", 40, Timestamp{8s}, PromoCodeTarget::store,
                                  "S", DeliveryScope::collect, DiscountTarget::delivery, DiscountType::percent, 0.15}};
    EXPECT_EQ(decoded<PromoCodeRedeemed>(code), code);
}

} // namespace
} // namespace fuvo
