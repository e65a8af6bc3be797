// Searching for an address and saving it as the customer's.

#include "app/app.h"
#include "app/data/custom_api/geocoding.h"
#include "app/data/custom_api/request_layer.h"
#include "app/data/records/encoders.h"
#include "app/misc/text_forms.h"
#include "platform/services/push_client.h"

namespace fuvo::custom_api {
namespace {

// Makes the address the current one in the app, after the backend has accepted it.
void adoptAddress(App& app, const DeliveryAddress& address)
{
    app.services.user_preferences.addAddress(address);
    app.temp_data.set(temp::primaryDeliveryAddress, address);
    app.temp_data.set(temp::primaryDeliveryLocation, address.location());
    // The stores shown stay until a search replaces them, and must not charge the last address's zone meanwhile.
    if (const auto location = address.location()) {
        for (const StorePtr& store : app.stores.getList())
            app.services.delivery.placeCustomer(*store, *location);
    }
    // The tags follow the address, so forgetPushTags has to remove these same three names.
    app.push.setTag("city", foldPolishLetters(address.city));
    if (const auto location = address.location()) {
        app.push.setTag("longitude", numberText(location->longitude));
        app.push.setTag("latitude", numberText(location->latitude));
    }
    // The temporary consents went to the backend together with the address, so they are now saved
    // as accepted.
    app.agreements.saveState();
    // Cached answers may belong to the previous address.
    app.cache.clear();
}

// Two requests run in a row, the Device record first and then the user's address, and adoptAddress
// follows the second. If either fails, the app keeps its previous address.
Handle setPrimaryDeliveryAddress(RequestLayer& layer, const Call<requests::setPrimaryDeliveryAddress>& call)
{
    App& app = layer.app;
    DeliveryAddress address = call.query.delivery_address;
    // The coordinates are replaced as a pair. With just a latitude in the query, the address keeps
    // both of its own, so halves of two points are not mixed.
    if (call.query.latitude && call.query.longitude) {
        address.latitude = call.query.latitude;
        address.longitude = call.query.longitude;
    }

    // The address is captured by value, so what the app adopts is exactly what was sent.
    const auto adopt = [&app, call, address](const CloudStatusResult& result) {
        adoptAddress(app, address);
        call.onSuccess(result);
    };
    const auto saveOnUser = [&layer, call, address, adopt] {
        const Json data{{"address", address}, {"agreements", layer.app.agreements.returnTempAgreementsData()}};
        layer.parse.callFunction("setUserPrimaryDeliveryAddress", data, layer.status(call, adopt));
    };
    Json deviceFields{{"marketingAgreement", app.agreements.getTempAgreementState(Agreement::marketing)}};
    // An address without coordinates sends no location field.
    if (const auto location = address.location())
        deviceFields["location"] = *location;
    return layer.parse.update("Device", app.temp_data.get(temp::deviceObjectId), deviceFields,
                              layer.codedError(call, saveOnUser));
}

/// This goes to an outside service, which must see neither the backend's keys nor the session token.
void getGeoPointsForAddress(RequestLayer& layer, const Call<requests::getGeoPointsForAddress>& call)
{
    const auto receive = [call](const platform::HttpResponse& response) {
        // Parsing does not throw, so an error page in place of JSON still reaches the check below.
        const Json answer = Json::parse(response.body, nullptr, false);
        const auto candidates = addressCandidates(answer, call.query.building_number);
        // Both are needed: a success status with an unusable body ends in onError too.
        if (response.isSuccess() && candidates)
            call.onSuccess(*candidates);
        else
            call.onError();
    };
    // BackendConnection::send would add the keys and the token, so the platform's client is used
    // directly, with the plain JSON headers.
    layer.app.platform.http.send(
        {.url = geocodingUrl(layer.app.config.geocoding, call.query), .headers = jsonHeaders()}, layer.lifetime,
        receive);
}

} // namespace

void addAddressRequests(Registry& registry)
{
    registry.add(requests::setPrimaryDeliveryAddress, setPrimaryDeliveryAddress);
    registry.add(requests::getGeoPointsForAddress, getGeoPointsForAddress);
}

} // namespace fuvo::custom_api
