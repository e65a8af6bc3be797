/*
 * Checks what the app's requests look like on the wire: verb, path, URL parameters, body and, for
 * two of them, the headers. SetUp logs a customer in and fills the temporary data with store ids,
 * and several expectations rely on those values where a query does not give them. Most calls go
 * through one helper that clears the record of sent requests, sends one and compares its data as
 * parsed JSON, so the order of keys does not matter. The last two tests cover ids that stop a
 * request before it is sent and text that is not valid UTF-8.
 */
#include "app/data/requests/address.h"
#include "app/data/requests/catalogue.h"
#include "app/data/requests/loyalty.h"
#include "app/data/requests/orders.h"
#include "app/tests/support/api_test.h"
#include "platform/core/encoding.h"

namespace fuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class WireForm : public ApiTest {
protected:
    /// Checks the request's verb and path, and its body or else its URL parameters. "NOW" stands for the clock.
    template <class Request>
    void expectSent(Request request, typename Request::Query query, const std::string& line, std::string data = "null")
    {
        SCOPED_TRACE(request.name);
        app();
        device.http().forgetSent();
        // Each search starts again from the front and still ends, because the digits put in cannot
        // spell the placeholder. The time goes in without quotes and is compared as a number, so
        // the clock has to read the same here and when the request is built.
        for (auto at = data.find("NOW"); at != std::string::npos; at = data.find("NOW"))
            data.replace(at, 3, std::to_string(now()));
        app().api.get(request, app().lifetime, {.query = std::move(query)});

        // front() below needs an element, so a wrong count leaves the helper here. The calling
        // test still goes on to its next request.
        ASSERT_EQ(device.http().sent().size(), 1u);
        const platform::HttpRequest& sent = device.http().sent().front();
        const std::string target = sent.url.substr(settings.api.host.size());
        EXPECT_EQ(sent.method + " " + target.substr(0, target.find('?')), line);
        // A request with a body is judged by the body, and its URL parameters are not looked at.
        // With neither, parametersOf gives null, which is what the default argument parses to. An
        // empty object is a different value, so a body of {} has to be expected as such.
        EXPECT_EQ(sent.body.empty() ? parametersOf(target) : Json::parse(sent.body), Json::parse(data));
    }

    // Turns the text after the question mark into an object: "?limit=6&order=price" gives the
    // number 6 and the string "price". A target without parameters gives null, and a repeated name
    // keeps its last value.
    static Json parametersOf(const std::string& target)
    {
        Json parameters;
        for (auto at = target.find('?'); at != std::string::npos; at = target.find('&', at + 1)) {
            // For the last pair the inner find returns npos, and substr cuts the oversized count
            // down to the end of the text. Pairs are split before they are decoded, so an encoded
            // & inside a value does not divide it.
            const std::string pair = target.substr(at + 1, target.find('&', at + 1) - at - 1);
            const std::string name = pair.substr(0, pair.find('='));
            // The 1 skips the equals sign. A pair without one would make substr throw
            // std::out_of_range.
            const std::string value = platform::percentDecode(pair.substr(name.size() + 1));
            // These two carry JSON and have to compare as an object and a number, while other
            // values stay text.
            parameters[name] = name == "where" || name == "limit" ? Json::parse(value) : Json(value);
        }
        return parameters;
    }

    // These values come back in the expectations: U1 as the order's customer and in the session
    // token, 52 and 21 as the centre of location searches, OPEN where a query gives no store, and
    // OWNER as the order's store user.
    void SetUp() override
    {
        logIn(customer("U1", Json::parse(R"({"address": {"latitude": 52, "longitude": 21}})")));
        app().temp_data.set(temp::storeObjectId, "OPEN");
        app().temp_data.set(temp::storeUserObjectId, "OWNER");
    }
};

TEST_F(WireForm, Headers)
{
    run(requests::useReward, {"ż"});
    // The set is exact, so one header more fails as well. The length counts bytes:
    // {"reward_object_id":"ż"} has 24 characters, but ż takes two bytes in UTF-8, which makes 25.
    EXPECT_THAT(backend.function("useReward").last().headers,
                UnorderedElementsAre(Pair("X-Parse-Application-Id", settings.api.applicationId),
                                     Pair("X-Parse-REST-API-Key", settings.api.restApiKey),
                                     Pair("X-Parse-Session-Token", "token-U1"), Pair("Content-Length", "25"),
                                     Pair("Content-Type", "application/json"), Pair("Accept", "application/json")));

    run(requests::getGeoPointsForAddress, {"Długa", "5", "Kraków"});
    const platform::HttpRequest search = device.http().sent().back();
    // The address is lowercased and loses its Polish marks, Długa to dluga and Kraków to krakow,
    // with the space encoded and the comma left alone. The URL is compared as plain text, so here
    // the order of its parameters counts.
    EXPECT_EQ(search.url, settings.geocoding.host + "/v1/geocode/search?text=dluga%205,krakow&apiKey=" +
                              settings.geocoding.apiKey + "&limit=12&lang=pl&filter=countrycode:pl");
    // The list is exact, so neither the Parse keys nor the customer's session token may go to the
    // geocoding host.
    EXPECT_THAT(search.headers,
                ElementsAre(Pair("Accept", "application/json"), Pair("Content-Type", "application/json")));
}

TEST_F(WireForm, Catalogue)
{
    // The quote in the tag has to be escaped for JSON and the & encoded for the URL. Otherwise the
    // where parameter would not parse or would end early.
    expectSent(requests::getStores, {.availability_tag = "a\"b&c"}, "GET /classes/Store", R"({"where": {
        "isActive": true, "platform": "mobile", "availabilityTag": "a\"b&c", "location": {
        "$nearSphere": {"__type": "GeoPoint", "latitude": 52, "longitude": 21}, "$maxDistanceInKilometers": 15}}})");
    expectSent(requests::getStoreByCode, {"#Pizza#1"}, "GET /classes/Store",
               R"({"where": {"searchTag": "pizza1", "isActive": true}})");
    // The encoded slash and question mark keep the id a single path segment; left as they are,
    // they would add a segment and begin the parameters.
    expectSent(requests::getStoreByObjectId, {"../a?b"}, "GET /classes/Store/..%2Fa%3Fb");
    expectSent(requests::storeRegulation, {"R"}, "GET /classes/CustomData/R");
    expectSent(requests::getListOfCities, {}, "GET /classes/CustomData/" + settings.city_list_object_id);
    // The hour 12 is written out, since the helper replaces nothing but NOW. At that hour a banner
    // for 10 to 12 matches and one for 12 to 14 does not. The lists below have the opposite
    // bounds: 12 to 14 matches and 10 to 12 does not.
    expectSent(requests::getBanners, {"cake"}, "GET /classes/Promote", R"({"order": "sortIndex", "limit": 30, "where": {
        "isActive": true, "startDate": {"$lt": NOW}, "expirationDate": {"$gt": NOW}, "availabiltyTag": "cake",
        "availabilityStartHour": {"$lt": 12}, "availabilityEndHour": {"$gte": 12}, "location": {
        "$nearSphere": {"__type": "GeoPoint", "latitude": 52, "longitude": 21}, "$maxDistanceInKilometers": 10}}})");
    // The targets are sent as strings, and "all" joins the tag that was asked for, so lists with
    // either tag match.
    expectSent(requests::getLists, {{ListTarget::product, ListTarget::wall}, "cake"}, "GET /classes/List",
               R"({"order": "sortIndex", "limit": 100, "where": {
        "isActive": true, "startDate": {"$lt": NOW}, "expirationDate": {"$gt": NOW},
        "availabilityStartHour": {"$lte": 12}, "availabilityEndHour": {"$gt": 12},
        "targetType": {"$in": ["product", "wall"]}, "availabilityTag": {"$in": ["cake", "all"]}}})");
    // No store is given, so the one in the temporary data is used. Stock has to differ from 0
    // rather than exceed it, which lets -1 through, a stock that the basket tests add from without
    // being refused.
    expectSent(requests::getProducts, {}, "GET /classes/Product",
               R"({"order": "sortIndex", "limit": 500, "include": "availabilityTimes", "where": {
        "status": 0, "stock": {"$ne": 0}, "startDate": {"$lt": NOW}, "expirationDate": {"$gt": NOW},
        "storeObjectId": "OPEN", "isActive": true}})");
    expectSent(requests::getStoreCategories, {"S"}, "GET /classes/Category",
               R"({"order": "sortIndex", "limit": 200, "where": {"storeObjectId": "S", "isActive": true}})");
    expectSent(requests::getCategoriesForProducts, {}, "GET /classes/Category",
               R"({"order": "sortIndex", "where": {"isActive": true}})");
    expectSent(requests::getCategoriesInStore, {}, "GET /classes/Product", R"({"order": "sortIndex", "limit": 200,
        "where": {"status": {"$lt": 2}, "expirationDate": {"$gt": NOW}, "storeObjectId": "OPEN", "isActive": true}})");
    expectSent(requests::getWall, {{"S"}}, "GET /classes/Product", R"({"order": "priority", "limit": 100, "where": {
        "storeObjectId": {"$in": ["S"]}, "startDate": {"$lt": NOW}, "expirationDate": {"$gt": NOW}, "isActive": true,
        "status": 0, "tag": {"$in": ["free_delivery", "dish_of_the_day", "daily_promo", "two_for_one"]}}})");
    // An empty list of stores is still sent, and $in with an empty list matches nothing. An empty
    // list of tags, as in the next call, drops its condition instead.
    expectSent(requests::getProductsForWall, {{}, {"hit"}}, "GET /classes/Product",
               R"({"order": "priority", "limit": 100, "include": "availabilityTimes", "where": {
        "storeObjectId": {"$in": []}, "isActive": true, "expirationDate": {"$gt": NOW}, "status": 0,
        "stock": {"$ne": 0}, "promotionTag": {"$in": ["hit"]}}})");
    // Without tags a wall shows every current product of its stores.
    expectSent(requests::getProductsForWall, {{"S"}, {}}, "GET /classes/Product",
               R"({"order": "priority", "limit": 100, "include": "availabilityTimes", "where": {
        "storeObjectId": {"$in": ["S"]}, "isActive": true, "expirationDate": {"$gt": NOW}, "status": 0,
        "stock": {"$ne": 0}}})");
    expectSent(requests::getNews, {}, "GET /classes/News", R"({"order": "-createdAt", "limit": 50})");
}

TEST_F(WireForm, Orders)
{
    OrderForm form{.message = "Bez cebuli",
                   .delivery_address = {.city = "Łódź",
                                        .phone_number = "48 600-700-800",
                                        .latitude = 52,
                                        .longitude = 21,
                                        .store_regulation_accepted = true},
                   .selected_delivery_type = DeliveryType::sitin,
                   .table_number = 7,
                   .completion_time = Timestamp{900s},
                   .selected_payment_method = PaymentMethod::online,
                   .item_object_id = {{"P", 2, "", 0, "u1"}, {"O", 1, "", {}, "u1"}},
                   .store_object_id = "S",
                   .promo_code_object_id = "none",
                   .delivery_information = {1.5, Timestamp{900s}, Timestamp{450s}, Timestamp{440s}, 450s},
                   .repeat_information = {{Timestamp{900s}}}};
    // A sit-in order takes its table number as the orderId and in a second message after the note.
    // The phone number loses its spaces and dashes and becomes the number 48600700800, which does
    // not fit in 32 bits. A promo code of "none" is sent as an empty string. The first item's
    // modifier 0 is a real position and is kept, while the second item has none and leaves the key
    // out. Times go out in seconds.
    expectSent(requests::order, form, "POST /functions/order", R"({
        "customerObjectId": "U1", "storeUserObjectId": "OWNER", "orderId": "7", "orderTime": NOW,
        "messageFromCustomer": [{"message": "Bez cebuli", "time": NOW, "tag": "order_note", "seen": false},
                                {"message": "Numer stolika: 7", "time": NOW, "tag": "table_number", "seen": false}],
        "messageFromStore": [], "deliveryType": "sitin", "storeInfo": {"name": ""}, "storeObjectId": "S",
        "customerInfo": {"city": "Łódź", "street": "", "building_number": "", "flat_number": "", "postcode": "",
                         "phone_number": 48600700800, "notes": "", "latitude": 52, "longitude": 21, "user_name": "",
                         "business_information": "", "store_regulation_accepted": true},
        "completionTime": 900, "onlinePayment": true, "paymentMethod": "online", "promo_code_object_id": "",
        "itemObjectId": [{"objectId": "P", "quantity": 2, "description": "", "modifier": 0, "uid": "u1"},
                         {"objectId": "O", "quantity": 1, "description": "", "uid": "u1"}],
        "deliveryInformation": {"distance": 1.5, "drop_time": 900, "pickup_time": 450, "possible_pickup_time": 440,
                                "delivery_duration": 450},
        "schedule_object_id": "", "repeat_information": [{"completion_time": 900}], "platform": "mobile_app_android"})");

    expectSent(requests::getActiveOrders, {}, "GET /classes/Order", R"({"where": {"status": {"$lt": 10}},
        "order": "-createdAt", "limit": 20, "include": "promoCode,store,schedule"})");
    // Both bounds are exclusive, so history takes the statuses 3 to 9. These also pass the filter
    // of the active orders above, which has no lower bound.
    expectSent(requests::getHistoryOrders, {}, "GET /classes/Order", R"({"where": {"status": {"$gt": 2, "$lt": 10}},
        "order": "-createdAt", "limit": 100, "include": "store", "excludeKeys": "log,gdprCleared,gdprExpirationDate"})");
    expectSent(
        requests::getRecentOrderedProducts, {}, "GET /classes/Order",
        R"({"where": {"status": 3}, "order": "-createdAt", "limit": 6, "keys": "products,storeObjectId,storeInfo"})");
    expectSent(requests::getOrder, {"O"}, "GET /classes/Order/O", R"({"keys": "status"})");
    expectSent(requests::getOrderSchedule, {"S"}, "GET /classes/OrderSchedule", R"({"order": "-completionTime",
        "limit": 24, "where": {"storeObjectId": "S", "expirationDate": {"$gt": NOW}, "isActive": true}})");
    expectSent(requests::getUnseenMessages, {}, "GET /classes/Message",
               R"({"where": {"seenByTheCustomer": false}, "order": "-createdAt"})");
    expectSent(requests::updateOrderId, {"O", "12"}, "PUT /classes/Order/O", R"({"orderId": "12"})");
    expectSent(requests::updateOrderMessagesStatus, {"O"}, "POST /functions/storeMessageMarkAsSeen",
               R"({"orderObjectId": "O"})");
    expectSent(requests::sendMessageToOrder, {"S", "O", {"Halo", Timestamp{5s}, "message"}, "1234"},
               "POST /functions/sendMessageToOrder", R"({"storeObjectId": "S", "orderObjectId": "O", "orderId": "1234",
        "messageFromCustomer": {"message": "Halo", "time": 5, "tag": "message", "seen": false}})");
    expectSent(requests::deleteOrder, {"O", "none"}, "POST /functions/deleteOrder",
               R"({"orderObjectId": "O", "promo_code_object_id": ""})");
    expectSent(requests::getPaymentUrl, {"OWNER", "1234", "O"}, "POST /functions/getPaymentUrl",
               R"({"storeUserObjectId": "OWNER", "description": "1234", "crc": "O", "platform": "mobile"})");
    expectSent(requests::getAvailableDeliveryTimesForScheduledOrder, {"S"},
               "POST /functions/getAvailableDeliveryTimesForScheduledOrder", R"({"store_object_id": "S"})");
    expectSent(requests::getAvailableDeliveryDaysForScheduledOrder, {"H"},
               "POST /functions/getAvailableDeliveryDaysForScheduledOrder", R"({"object_id": "H"})");
}

TEST_F(WireForm, Account)
{
    // A fragment without braces for the two requests that carry the whole consent list. Its NOW is
    // replaced once it is part of the expected text.
    const std::string consents = R"("agreements": [
        {"name": "Regulamin i Polityka prywatności", "tag": "regulation", "isAccepted": true, "time": NOW},
        {"name": "Marketing", "tag": "marketing", "isAccepted": false, "time": NOW},
        {"name": "Marketing push", "tag": "marketing_push", "isAccepted": true, "time": NOW}])";
    // Has to come before the requests, because they expect the regulation as accepted, both in the
    // list and in setAgreements.
    app().agreements.updateStateRegulation(true);

    expectSent(requests::getConfig, {}, "GET /config");
    // Lowercasing the name reaches beyond ASCII, Ż to ż, and the password keeps its case.
    expectSent(requests::login, {"ŻANETA@x.pl", "Pw"}, "POST /login",
               R"({"username": "żaneta@x.pl", "password": "Pw"})");
    expectSent(requests::logout, {}, "POST /logout");
    expectSent(requests::registerUser, {"A@x.pl", "Pw"}, "POST /functions/registerUser", R"({
        "username": "a@x.pl", "email": "a@x.pl", "password": "Pw", "whatType": "customer", "temporaryUsername": true,
        "registrationSource": "fuvo", "is_production": true})");
    expectSent(requests::setUsernameAndPassword, {"A@x.pl", "Pw"}, "POST /functions/setUsernameAndPassword",
               R"({"username": "a@x.pl", "password": "Pw", )" + consents + "}");
    expectSent(requests::setUserDisplayName, {"Ola"}, "POST /functions/setUserDisplayName",
               R"({"displayName": "Ola"})");
    expectSent(requests::setUserPreferences, {}, "POST /functions/setUserPreferences",
               R"({"preferences": {"diet": []}})");
    expectSent(requests::requestPasswordReset, {"A@x.pl"}, "POST /requestPasswordReset", R"({"email": "A@x.pl"})");
    // A function without arguments still gets {} as its body, unlike logout, where null stands for
    // no body and no parameters.
    expectSent(requests::clearUserData, {}, "POST /functions/clearUserData", "{}");
    expectSent(requests::setAgreements, {}, "POST /functions/setUserAgreements",
               R"({"regulation_and_privacy_policy_accepted": true, )" + consents + "}");
    // The flag turns the request into a PUT on the device record, with the marketing consent alone
    // instead of the list.
    expectSent(requests::setAgreements, {true}, "PUT /classes/Device/D1", R"({"marketingAgreement": false})");
    expectSent(requests::setFavoriteStore, {}, "POST /functions/setUserFavoriteStore", R"({"favoriteStore": []})");
    expectSent(requests::updatePushTags, {{"a"}, {"b", "c"}}, "POST /functions/updatePushTags",
               R"({"device_object_id": "D1", "remove_tags": ["a"], "add_tags": ["b", "c"]})");
    expectSent(requests::setPrimaryDeliveryAddress, {{}, 50, 19}, "PUT /classes/Device/D1",
               R"({"marketingAgreement": false, "location": {"__type": "GeoPoint", "latitude": 50, "longitude": 19}})");
}

TEST_F(WireForm, Loyalty)
{
    // Stock has to be above 0 here, so a negative stock is left out, unlike in getProducts.
    expectSent(requests::getRewards, {.limit = 6}, "GET /classes/Reward", R"({"order": "price", "limit": 6, "where": {
        "startDate": {"$lt": NOW}, "expirationDate": {"$gt": NOW}, "isActive": true, "stock": {"$gt": 0}}})");
    expectSent(requests::getUserRewards, {}, "GET /classes/RewardRedeemed",
               R"({"order": "reward.expirationDate", "limit": 50, "include": "reward"})");
    // Naming a reward adds a condition on its pointer and changes the order from the reward's
    // expiry to newest first.
    expectSent(requests::getUserRewards, {"R"}, "GET /classes/RewardRedeemed", R"({"order": "-createdAt", "limit": 50,
        "include": "reward", "where": {"reward": {"__type": "Pointer", "className": "Reward", "objectId": "R"}}})");
    expectSent(requests::getLoyaltyCard, {"fuvo"}, "GET /classes/LoyaltyCardUser", R"({"where": {"target": "fuvo"}})");
    expectSent(requests::getLoyaltyCard, {"fuvo", "C"}, "GET /classes/LoyaltyCardUser/C");
    expectSent(requests::redeemReward, {"fuvo", "R"}, "POST /functions/redeemReward",
               R"({"target": "fuvo", "reward_object_id": "R"})");
    // The redemption id is sent when it is given; in the call above its key is missing, not empty.
    expectSent(requests::redeemReward, {"fuvo", "R", "K7PW2XMA-4TD"}, "POST /functions/redeemReward",
               R"({"target": "fuvo", "reward_object_id": "R", "redemption_id": "K7PW2XMA-4TD"})");
    expectSent(requests::useReward, {"R"}, "POST /functions/useReward", R"({"reward_object_id": "R"})");
    expectSent(requests::getPromoCodes, {}, "GET /classes/PromoCodeRedeemed", R"({"order": "expirationDate",
        "limit": 50, "include": "parent", "where": {"stock": {"$gt": 0}, "expirationDate": {"$gt": NOW}}})");
    expectSent(requests::redeemPromoCode, {"LATO"}, "POST /functions/redeemPromoCode",
               R"({"code": "lato", "device_id": ")" + app().save_data.get(saved::deviceId) + "\"}");
}

TEST_F(WireForm, AnObjectWithoutAnIdIsNeverAskedFor)
{
    device.http().forgetSent();
    // An empty id would leave the path of the whole class instead of one object, and ".." would
    // step up out of it, since encoding leaves dots as they are. The caller still hears of it
    // through a single "error".
    for (const char* id : {"", ".."}) {
        EXPECT_EQ(run(requests::getStoreByObjectId, {id}).endings, "error");
        EXPECT_EQ(run(requests::updateOrderId, {id, "1"}).endings, "error");
    }
    EXPECT_THAT(device.http().sent(), IsEmpty());
}

TEST_F(WireForm, TextThatIsNotUtf8StillGoesOut)
{
    // The byte C5 opens a two-byte sequence, as in ż (C5 BC), but nothing follows it. The
    // replacement character takes its place, and the request is still sent.
    run(requests::setUserDisplayName, {"Ol\xC5"});
    EXPECT_EQ(backend.function("setUserDisplayName").lastBody()["displayName"], "Ol\uFFFD");
}

} // namespace
} // namespace fuvo
