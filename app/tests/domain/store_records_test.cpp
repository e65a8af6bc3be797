#include <fstream>

#include "app/data/menu_cache.h"
#include "app/data/records/decoders.h"
#include "app/scenes/checkout/new_form.h"
#include "app/screen/menu_ordering.h"
#include "app/services/delivery.h"
#include "app/tests/domain/services_test.h"

// The table of store records that the backend's tests read too: the app must show for each store what the backend
// charges and refuses.

namespace fuvo {
namespace {

using Json = nlohmann::json;

Json readTable()
{
    std::ifstream file{FUVO_STORE_RECORDS};
    return Json::parse(file);
}

/// Sets `value` at a dotted path, making the records on the way.
void setAt(Json& record, const std::string& path, const Json& value)
{
    Json* field = &record;
    for (const auto part : std::views::split(path, '.'))
        field = &(*field)[std::string{part.begin(), part.end()}];
    *field = value;
}

platform::LocalTime localTime(const std::string& text)
{
    platform::LocalTime time;
    std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &time.year, &time.month, &time.day, &time.hour, &time.minute);
    return time;
}

std::optional<double> orNone(const Json& value)
{
    return value.is_null() ? std::nullopt : std::optional{value.get<double>()};
}

class StoreRecords : public ServicesTest {};

TEST_F(StoreRecords, ReadAsTheBackendReadsThem)
{
    const Json table = readTable();
    ASSERT_FALSE(table["cases"].empty());
    for (const Json& each : table["cases"]) {
        SCOPED_TRACE(each["name"].get<std::string>());
        Json record = table["store"];
        const Json changes = each.value("change", Json::object());
        for (const auto& [path, value] : changes.items())
            setAt(record, path, value);
        const auto store = std::make_shared<Store>(JsonReader{record}.as<Store>());

        const Json point = each.value("customer", table["customer"]);
        const GeoPoint customer = JsonReader{point}.as<GeoPoint>();
        app().temp_data.set(temp::primaryDeliveryAddress,
                            {.latitude = customer.latitude, .longitude = customer.longitude});
        app().temp_data.set(temp::primaryDeliveryLocation, customer);
        checkout::measureDistances(*store, app().temp_data);
        const Delivery::Terms terms = Delivery::getDeliveryPrice(*store);
        const FreeDeliveryThreshold& threshold = store->deliveryInformation.free_from_order_value;

        EXPECT_EQ(app().services.delivery.getStatus(store) == DeliveryStatus::ok, each["delivers"].get<bool>());
        EXPECT_EQ(terms.price.value_or(0), each["price"].get<double>());
        EXPECT_EQ(terms.minimum_order.value_or(0), each["minimum"].get<double>());
        EXPECT_EQ(threshold.is_active ? std::optional{threshold.value} : std::nullopt, orNone(each["free_from"]));
        EXPECT_EQ(menuSourceId(*store), each.value("menu_from", record["objectId"].get<std::string>()));

        device.clock().setLocal(localTime(each.value("at", table["at"].get<std::string>())));
        EXPECT_EQ(takesOrders(app(), store), each["open"].get<bool>());
    }
}

} // namespace
} // namespace fuvo
