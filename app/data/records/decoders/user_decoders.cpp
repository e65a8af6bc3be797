/*
 * Reads the customer's account, agreements, favourite stores and device from JSON. Fields go
 * straight into the members of the same name, except in two places where the decoder reaches into
 * a nested object: the logo of a favourite store and the diet among the user's preferences.
 */
#include "app/data/records/decoders.h"
#include "app/data/records/user.h"

namespace fuvo {

bool decode(JsonReader json, AgreementEntry& entry)
{
    json.read("name", entry.name);
    json.read("tag", entry.tag);
    json.read("isAccepted", entry.isAccepted);
    json.read("time", entry.time);
    return json.isRecord();
}

bool decode(JsonReader json, FavoriteStoreEntry& entry)
{
    json.read("objectId", entry.objectId);
    json.read("imageUrl", entry.imageUrl);
    // Falls back to the logo's address when no image address is set, so a record that carries only
    // "logoUrlAdmin" still gives a picture. The test looks at the member, so an address it held
    // before the call also prevents the fallback. Without a logo the address stays empty.
    if (entry.imageUrl.empty())
        json["logoUrlAdmin"].read("url", entry.imageUrl);
    json.read("name", entry.name);
    return json.isRecord();
}

bool decode(JsonReader json, User& user)
{
    json.read("objectId", user.objectId);
    json.read("whatType", user.whatType);
    json.read("isActive", user.isActive);
    json.read("isVerified", user.isVerified);
    json.read("email", user.email);
    json.read("temporaryUsername", user.temporaryUsername);
    json.read("displayName", user.displayName);
    json.read("mobileNumber", user.mobileNumber);
    json.read("address", user.address);
    json.read("favoriteStore", user.favoriteStore);
    json.read("agreements", user.agreements);
    // Indexing a missing "preferences" gives an empty reader, so the chain needs no check and diet
    // keeps its value.
    json["preferences"].read("diet", user.diet);
    return json.isRecord();
}

bool decode(JsonReader json, Device& device)
{
    json.read("objectId", device.objectId);
    json.read("deviceId", device.deviceId);
    json.read("oneSignalPushId", device.oneSignalPushId);
    json.read("pushTags", device.pushTags);
    json.read("isActive", device.isActive);
    json.read("orderCollected", device.orderCollected);
    json.read("orderNotCollected", device.orderNotCollected);
    return json.isRecord();
}

} // namespace fuvo
