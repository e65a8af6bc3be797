// Finding stores, and what the app adds to each store that it receives.

#include <algorithm>

#include "app/app.h"
#include "app/data/custom_api/request_layer.h"
#include "app/data/requests/catalogue.h"
#include "platform/core/utf8.h"

namespace fuvo::custom_api {
namespace {

constexpr double defaultSearchRadius = 15;

StorePtr receiveStore(App& app, JsonReader record, std::optional<GeoPoint> customer)
{
    auto store = std::make_shared<Store>(record.as<Store>());
    if (customer && record["deliveryInformation"].isRecord())
        app.services.delivery.placeCustomer(*store, *customer);
    return store;
}

StoreList receiveStores(App& app, JsonReader records, std::optional<GeoPoint> customer)
{
    StoreList stores;
    for (const JsonReader record : records.entries()) {
        if (record.isRecord())
            stores.push_back(receiveStore(app, record, customer));
    }
    return stores;
}

StoreList filterByStoreType(StoreList stores, const std::string& storeType)
{
    if (!storeType.empty() && storeType != "all")
        std::erase_if(stores, [&](const StorePtr& store) { return store->storeType != storeType; });
    return stores;
}

/// The search takes one condition besides its own: the first of these that applies.
Json furtherCondition(App& app, const StoresQuery& query)
{
    if (!app.config.app.user_object_id.empty())
        return {{"userObjectId", app.config.app.user_object_id}};
    if (!query.availability_tag.empty())
        return {{"availabilityTag", query.availability_tag}};
    if (query.category)
        return {{"storeType", oneOf(*query.category)}};
    if (query.store_type)
        return {{"storeType", oneOf(*query.store_type)}};
    if (const auto diets = app.temp_data.get(temp::userDietPreferences); !diets.empty())
        return {{"preference", oneOf(diets)}};
    return Json::object();
}

Handle getStores(RequestLayer& layer, const Call<requests::getStores>& call)
{
    App& app = layer.app;
    const auto customer = app.temp_data.get(temp::primaryDeliveryLocation);
    if (!customer) {
        call.onError();
        return {};
    }
    Json where = furtherCondition(app, call.query);
    where["isActive"] = true;
    where["platform"] = "mobile";
    where["location"] = within(call.query.distance.value_or(defaultSearchRadius), *customer);

    const auto receive = [&app, call, customer, search = StoresSearch::of(call.query, app.temp_data)](JsonReader body) {
        if (!body["results"].isList())
            return call.onError();
        const StoreList stores = receiveStores(app, body["results"], customer);
        app.services.categories.setup(stores);
        app.stores.setList(stores, search);
        call.onSuccess(filterByStoreType(stores, call.query.storeType));
    };
    return layer.parse.query("Store", {.where = where}, layer.plain(call, receive));
}

void getStore(RequestLayer& layer, const Call<requests::getStore>& call)
{
    const auto pick = [call](const StoreList& stores) {
        const auto found = std::ranges::find(stores, call.query.objectId, &Store::objectId);
        if (found == stores.end())
            call.onAbandoned();
        else
            call.onSuccess(*found);
    };
    getStores(layer, {.onSuccess = pick, .onError = [call] { call.onAbandoned(); }, .onAbandoned = call.onAbandoned});
}

Handle getStoreByCode(RequestLayer& layer, const Call<requests::getStoreByCode>& call)
{
    App& app = layer.app;
    std::string code = call.query.search_tag;
    std::erase(code, '#');
    Json where{{"searchTag", platform::utf8::lower(code)}};
    if (!app.config.debug)
        where["isActive"] = true;

    const auto receive = [&layer, &app, call](JsonReader body) {
        const StoreList stores = receiveStores(app, body["results"], app.temp_data.get(temp::primaryDeliveryLocation));
        if (!stores.empty())
            return call.onSuccess(stores.front());
        call.onError();
        layer.showToast("Zły kod, spróbuj jeszcze raz!");
    };
    return layer.parse.query("Store", {.where = where}, layer.plain(call, receive));
}

Handle getStoreByObjectId(RequestLayer& layer, const Call<requests::getStoreByObjectId>& call)
{
    const auto receive = [&app = layer.app, call](JsonReader body) {
        call.onSuccess(receiveStore(app, body, app.temp_data.get(temp::primaryDeliveryLocation)));
    };
    return layer.parse.read("Store", call.query.objectId, {}, layer.plain(call, receive));
}

void getStoreTypes(RequestLayer&, const Call<requests::getStoreTypes>& call)
{
    const auto entry = [](std::string name, const std::string& storeType) {
        return StoreTypeEntry{.name = std::move(name),
                              .imageFileName = "app/images/" + storeType + "_small.jpg",
                              .storeType = storeType,
                              .objectId = storeType,
                              .tag = "category"};
    };
    call.onSuccess({
        entry("Restauracje", "restaurant"),
        entry("Kawiarnie", "cafe"),
        entry("Piekarnie i cukiernie", "bakery"),
        entry("Catering Dietetyczny", "catering"),
        entry("Catering Okolicznościowy", "event_catering"),
        entry("Sklepy", "shop"),
        entry("Warzywa i owoce", "vege"),
        entry("Drogerie", "drugstore"),
        entry("Apteki i farmacja", "pharmacy"),
        entry("Rzemiosło artystyczne", "craft"),
        entry("Sklepy mięsne", "butchers"),
    });
}

Handle storeRegulation(RequestLayer& layer, const Call<requests::storeRegulation>& call)
{
    return layer.parse.read("CustomData", call.query.regulation_object_id, {},
                            layer.plain(call, deliver(call, "data_array")));
}

Handle getListOfCities(RequestLayer& layer, const Call<requests::getListOfCities>& call)
{
    return layer.parse.read("CustomData", layer.app.config.city_list_object_id, {},
                            layer.plain(call, deliver(call, "data_array")));
}

} // namespace

void addStoreRequests(Registry& registry)
{
    registry.add(requests::getStores, getStores);
    registry.add(requests::getStore, getStore);
    registry.add(requests::getStoreByCode, getStoreByCode);
    registry.add(requests::getStoreByObjectId, getStoreByObjectId);
    registry.add(requests::getStoreTypes, getStoreTypes);
    registry.add(requests::storeRegulation, storeRegulation);
    registry.add(requests::getListOfCities, getListOfCities);
}

} // namespace fuvo::custom_api
