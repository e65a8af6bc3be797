#include "app/data/records/address.h"
#include "app/data/records/decoders.h"

namespace fuvo {

bool decode(JsonReader json, DeliveryAddress& address)
{
    json.read("city", address.city);
    json.read("street", address.street);
    json.read("building_number", address.building_number);
    json.read("flat_number", address.flat_number);
    json.read("postcode", address.postcode);
    json.read("phone_number", address.phone_number);
    json.read("notes", address.notes);
    json.read("latitude", address.latitude);
    json.read("longitude", address.longitude);
    json.read("agreement_is_on", address.agreement_is_on);
    json.read("marketing_agreement_is_on", address.marketing_agreement_is_on);
    json.read("user_name", address.user_name);
    json.read("business_information", address.business_information);
    json.read("store_regulation_accepted", address.store_regulation_accepted);
    return json.isRecord();
}

/// A city without its position is absent: it must not become the customer's address.
bool decode(JsonReader json, CityEntry& entry)
{
    GeoPoint position;
    if (!decode(json, position))
        return false;
    entry = {json["name"].as<std::string>(), position.latitude, position.longitude};
    return true;
}

} // namespace fuvo
