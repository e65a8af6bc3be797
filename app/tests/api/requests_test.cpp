/*
 * Runs single requests against a fake backend and checks three things: the query or body that was
 * sent, the result handed back, and what the app keeps from it, such as its store list, caches and
 * push tags. Most tests first set canned answers, then call run() and look at the outcome.
 * Requests that depend on distance need a delivery location first, which liveAtTheOrigin() sets.
 * The tests at the end need no app and call the functions that build an order request and read
 * geocoding answers directly.
 */
#include "app/data/custom_api/geocoding.h"
#include "app/data/custom_api/order_request.h"
#include "app/data/requests/catalogue.h"
#include "app/data/requests/loyalty.h"
#include "app/data/requests/orders.h"
#include "app/tests/support/api_test.h"

namespace fuvo {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

class Requests : public ApiTest {
protected:
    // With the customer at 0, 0, away() only has to turn kilometres into a latitude: 6 km becomes
    // 6 / 111.125, about 0.054 degrees.
    void liveAtTheOrigin() { app().temp_data.set(temp::primaryDeliveryLocation, GeoPoint{0, 0}); }

    /// A point this many kilometres from the customer.
    static Json away(double kilometres) { return FakeBackend::geoPoint(kilometres / 111.125, 0); }
};

TEST_F(Requests, StoresAndBannersNeedADeliveryLocation)
{
    EXPECT_EQ(run(requests::getStores).endings, "error");
    EXPECT_EQ(run(requests::getBanners).endings, "error");
    // Without a location the requests fail before anything is sent.
    EXPECT_THAT(device.http().sent("GET", "/classes/"), IsEmpty());
}

TEST_F(Requests, TheStoreSearchSendsOnlyItsLastFilter)
{
    // Runs a search and returns the filter it sent, less the three conditions left out of the
    // comparison; null in a merge patch removes a key. The location is set on each call, so that
    // the search still has one after the quit() below.
    const auto filterOf = [this](const StoresQuery& query) {
        liveAtTheOrigin();
        run(requests::getStores, query);
        Json where = backend.query("Store").lastWhere();
        where.merge_patch({{"isActive", nullptr}, {"platform", nullptr}, {"location", nullptr}});
        return where.dump();
    };
    using Tags = std::vector<std::string>;
    EXPECT_EQ(filterOf({}), "{}");
    // The preference stays set for the following searches, yet it disappears from their filters: a
    // later filter replaces an earlier one instead of adding to it. The order is preference,
    // store_type, category, availability_tag and, above them, the owner.
    app().temp_data.set(temp::userDietPreferences, Tags{"vegan"});
    EXPECT_EQ(filterOf({}), R"({"preference":{"$in":["vegan"]}})");
    // An empty list is still a filter, unlike a list that isn't given, and replaces the
    // preference.
    EXPECT_EQ(filterOf({.store_type = Tags{}}), R"({"storeType":{"$in":[]}})");
    EXPECT_EQ(filterOf({.store_type = Tags{"a"}, .category = Tags{"b"}}), R"({"storeType":{"$in":["b"]}})");
    EXPECT_EQ(filterOf({.category = Tags{"b"}, .availability_tag = "home"}), R"({"availabilityTag":"home"})");

    quit();
    settings.app.user_object_id = "OWNER";
    EXPECT_EQ(filterOf({.availability_tag = "home"}), R"({"userObjectId":"OWNER"})");
    // Orders are narrowed to the owner's stores by an inner query on Store.
    run(requests::getActiveOrders);
    EXPECT_EQ(backend.query("Order").lastWhere()["store"].dump(),
              R"({"$inQuery":{"className":"Store","where":{"userObjectId":"OWNER"}}})");
}

TEST_F(Requests, FoundStoresGetTheirDistancesAndZoneAndAreShared)
{
    liveAtTheOrigin();
    // Both stores get the same terms, but only A has a location. A lies 4.2 km away, beyond the 3
    // km zone and within the 6 km one, so it charges 8 with a minimum of 40. The delivery point at
    // 1 km doesn't choose the zone, or the price would be 5.
    Json delivery = Json::parse(R"({"price": 12, "minimum_order": 30,
        "zones": [{"distance": 6, "price": 8, "minimum_order": 40}, {"distance": 3, "price": 5}]})");
    delivery["location"] = away(1);
    backend.query("Store").answer({
        {{"objectId", "A"}, {"storeType", "cafe"}, {"location", away(4.2)}, {"deliveryInformation", delivery}},
        {{"objectId", "B"}, {"category", Json::array({"pizza"})}, {"deliveryInformation", delivery}},
    });

    const StoreList cafes = run(requests::getStores, {.storeType = "cafe"}).result;
    ASSERT_EQ(cafes.size(), 1u);
    EXPECT_EQ(cafes[0]->distance, 4.2);
    EXPECT_EQ(cafes[0]->delivery_distance, 1.0);
    EXPECT_EQ(cafes[0]->deliveryInformation.price, 8);
    EXPECT_EQ(cafes[0]->deliveryInformation.minimum_order, 40);

    // The app's list keeps both stores although the caller asked for cafes, and it shares the very
    // objects that the caller got.
    const StoreList listed = app().stores.getList();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], cafes[0]);
    // Without a location B has no distance, so no zone applies and its own price of 12 stays.
    EXPECT_FALSE(listed[1]->distance);
    EXPECT_EQ(listed[1]->deliveryInformation.price, 12);
    EXPECT_EQ(app().services.categories.getAll().size(), 1u);

    // "all" turns the narrowing by type off rather than looking for a type of that name.
    EXPECT_EQ(run(requests::getStores, {.storeType = "all"}).result.size(), 2u);
    EXPECT_EQ(run(requests::getStore, {"B"}).result->objectId, "B");
    EXPECT_EQ(run(requests::getStore, {"C"}).endings, "abandoned");
}

TEST_F(Requests, AZoneWithoutAPriceChargesTheStoresOwnPrice)
{
    liveAtTheOrigin();
    // The two zones priced 4 have no usable distance and must not be applied. That leaves 3 km,
    // with only a minimum order, 6 km, with only a price, and 8 km, whose null price counts as
    // none.
    const Json delivery = Json::parse(R"({"price": 7, "minimum_order": 25, "zones": [{"distance": 6, "price": 9},
        {"price": 4}, {"distance": null, "price": 4}, {"distance": "3", "minimum_order": 40}, {"distance": 8, "price": null, "minimum_order": 60}]})");
    // How far the customer lives, and the price and minimum order that the store then asks.
    const std::tuple<double, double, double> cases[] = {{2, 7, 40}, {4.5, 9, 25}, {7, 7, 60}, {9, 7, 25}};
    Json stores = Json::array();
    for (const auto& [distance, price, minimumOrder] : cases)
        stores.push_back({{"location", away(distance)}, {"deliveryInformation", delivery}});
    backend.query("Store").answer(stores);

    const StoreList found = run(requests::getStores).result;
    // Has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(found.size(), std::size(cases));
    for (std::size_t index = 0; index < found.size(); ++index) {
        const auto& [distance, price, minimumOrder] = cases[index];
        EXPECT_EQ(found[index]->deliveryInformation.price, price) << distance << " km";
        EXPECT_EQ(found[index]->deliveryInformation.minimum_order, minimumOrder) << distance << " km";
    }
}

TEST_F(Requests, AnUnknownStoreCodeSaysSo)
{
    backend.query("Store").answer(Json::array());
    // An empty answer is a valid reply, but for a code it means that no store was found, so the
    // request fails and tells the customer.
    EXPECT_EQ(run(requests::getStoreByCode, {"x"}).endings, "error");
    phone.expect("Zły kod, spróbuj jeszcze raz!");
}

TEST_F(Requests, ABannerReachesOnlyCustomersWithinItsOwnRadius)
{
    liveAtTheOrigin();
    // A banner 6 km away with a radius of 6 is already out, while 5.9 km is in. A banner without a
    // radius or without a location is not shown at all.
    backend.query("Promote").answer({
        {{"name", "on the edge"}, {"location", away(6)}, {"distance", 6}},
        {{"name", "near"}, {"location", away(5.9)}, {"distance", 6}},
        {{"name", "no radius"}, {"location", away(1)}},
        {{"name", "nowhere"}, {"distance", 6}},
    });
    EXPECT_THAT(run(requests::getBanners).result, ElementsAre(Field(&Promote::name, "near")));
}

TEST_F(Requests, CategoriesAreLoadedOnceAndPickedByAStoresProducts)
{
    backend.query("Category").answer(Json::parse(R"([{"objectId": "a"}, {"objectId": "b"}, {"objectId": "c"}])"));
    backend.query("Product").answer(Json::parse(R"([{"categoryObjectId": "c"}, {"categoryObjectId": "a"}])"));

    // The products name c before a, but the result follows the order of the categories. The second
    // pass must give the same without asking again, as the counts below show.
    for (int call = 0; call < 2; ++call) {
        EXPECT_THAT(run(requests::getCategoriesInStore).result,
                    ElementsAre(Field(&Category::objectId, "a"), Field(&Category::objectId, "c")));
    }
    // Picking one category returns the whole list, including b, which has no products here; only
    // an unknown id is abandoned.
    EXPECT_EQ(run(requests::getCategory, {"b"}).result.size(), 3u);
    EXPECT_EQ(run(requests::getCategory, {"z"}).endings, "abandoned");
    EXPECT_EQ(backend.query("Category").count(), 1u);
    EXPECT_EQ(backend.query("Product").count(), 1u);
    EXPECT_EQ(run(requests::getProducts, {.categoryObjectId = "a"}).result.size(), 1u);
}

TEST_F(Requests, RecentProductsLeaveOutOptionsAndStopAtTwelve)
{
    const Json order = Json::parse(R"({"storeInfo": {"name": "Bar"},
        "products": [{"name": "a"}, {"tag": "option"}, {"tag": "variant"}, {"name": "b"}, {"name": "c"}]})");
    // Six copies of the order hold 30 products. Leaving out the option and the variant makes 3 for
    // each order, 18 in all, which are then cut to 12.
    backend.query("Order").answer(Json(6, order));
    const auto products = run(requests::getRecentOrderedProducts).result;
    ASSERT_EQ(products.size(), 12u);
    EXPECT_EQ(products[1].name, "b");
    EXPECT_EQ(products[11].store_name, "Bar");
}

TEST_F(Requests, AMissingLoyaltyCardIsCreated)
{
    // An empty answer is not a failure here: the request goes on to create the card and returns
    // the new one.
    backend.query("LoyaltyCardUser").answer(Json::array());
    backend.function("addLoayltyCardForUser").answer({{"objectId", "C"}, {"points", 0}});
    EXPECT_EQ(run(requests::getLoyaltyCard, {"fuvo"}).result.objectId, "C");
    EXPECT_EQ(backend.function("addLoayltyCardForUser").lastBody(), Json({{"target", "fuvo"}}));
}

TEST_F(Requests, ARewardThatRanOutIsAnnouncedAndDroppedFromTheCache)
{
    // The list is empty on purpose, since the checks below only ask whether an entry is there.
    app().cache.set("getRewards", RewardList{});
    backend.function("redeemReward").refuse(141, "not_enough_points");
    EXPECT_EQ(run(requests::redeemReward).error.name, "not_enough_points");
    // Too few points is left for the caller to report, and the cached rewards remain valid.
    EXPECT_FALSE(run(requests::redeemReward).error.isCustomerTold);
    EXPECT_THAT(phone.alertTexts(), IsEmpty());
    EXPECT_TRUE(app().cache.get<RewardList>("getRewards"));

    backend.function("redeemReward").refuse(141, "no_reward_available");
    // Kept in a variable so that the request runs once and the checks look at the same refusal.
    const Refusal ranOut = run(requests::redeemReward).error;
    EXPECT_EQ(ranOut.name, "no_reward_available");
    EXPECT_TRUE(ranOut.isCustomerTold);
    EXPECT_THAT(phone.alertTexts(), Contains("Nagroda"));
    // The cached list would go on offering the reward that has run out.
    EXPECT_FALSE(app().cache.get<RewardList>("getRewards"));
}

TEST_F(Requests, AnAddressIsSavedInFullEvenWithoutCallbacks)
{
    logIn();
    app().cache.set("stores", StoreList{});
    app().agreements.updateStateMarketing(true);
    backend.update("Device", "D1").answer();
    // The HTTP call succeeds, but the status inside refuses the address, so nothing may be
    // remembered from it.
    backend.function("setUserPrimaryDeliveryAddress").answer({{"status", 400}});
    const DeliveryAddressQuery query{{.city = "Łódź", .street = "Długa"}, 51.75, 19.45};

    EXPECT_EQ(run(requests::setPrimaryDeliveryAddress, query).endings, "error");
    EXPECT_FALSE(app().temp_data.get(temp::primaryDeliveryLocation));

    backend.function("setUserPrimaryDeliveryAddress").answer({{"status", 200}});
    // No callbacks are given, so what is checked below must be done by the request itself and not
    // by its caller.
    app().api.get(requests::setPrimaryDeliveryAddress, app().lifetime, {.query = query});
    device.advance(10ms);

    const Json sent = backend.function("setUserPrimaryDeliveryAddress").lastBody();
    EXPECT_EQ(sent["address"]["latitude"], 51.75);
    EXPECT_EQ(sent["agreements"][1]["isAccepted"], true);
    EXPECT_EQ(app().temp_data.get(temp::primaryDeliveryLocation), (GeoPoint{51.75, 19.45}));
    // One and not two: the refused attempt saved no address.
    EXPECT_EQ(app().services.user_preferences.countAddresses(), 1);
    // The city tag is in lower case without Polish letters, and the coordinates are sent as text.
    EXPECT_THAT(device.push().tags,
                IsSupersetOf({Pair("city", "lodz"), Pair("latitude", "51.75"), Pair("longitude", "19.45")}));
    EXPECT_TRUE(app().agreements.getAgreementState(Agreement::marketing));
    // Stores found earlier carry distances and prices for the old address, so their cache has to
    // go.
    EXPECT_FALSE(app().cache.get<StoreList>("stores"));
}

TEST(OrderRequest, TakesItsCodeAndMessagesFromTheWayOfDelivery)
{
    // A delivery ignores the table and room numbers and uses the drawn code. Eating in without a
    // table number gives "0" and a message instead. A room order takes the room number as its code
    // and falls back to the drawn one without it. The customer's own message comes first, then the
    // request for haste, then the room.
    const struct {
        OrderForm form;
        const char* code;
        std::vector<std::string> messages;
    } cases[]{
        {{.selected_delivery_type = DeliveryType::delivery, .table_number = 7, .room_number = "204"}, "4321", {}},
        {{.selected_delivery_type = DeliveryType::sitin}, "0", {"Podam numer stolika gdy usiądę"}},
        {{.selected_delivery_type = DeliveryType::room}, "4321", {}},
        {{.message = "Ostre", .selected_delivery_type = DeliveryType::room, .room_number = "204", .asap = true},
         "204",
         {"Ostre", "Proszę o szybkie przygotowanie mojego zamówienia.", "Numer pokoju: 204"}},
    };
    for (const auto& [form, code, messages] : cases) {
        const json request = custom_api::orderRequest(form, {.drawnCode = 4321});
        std::vector<std::string> texts;
        for (const json& message : request["messageFromCustomer"])
            texts.push_back(message["message"]);
        EXPECT_EQ(request["orderId"], code);
        EXPECT_EQ(texts, messages);
    }
}

TEST(OrderRequest, TellsOfPaymentOnReceiptOnlyWhenAskedTo)
{
    // As long as online_payment is untouched, the store sends no messages; only an explicit false
    // adds them.
    OrderForm form{.delivery_price = 8, .payment_method_message = "karta", .total_order_cost = 50};
    const custom_api::OrderCircumstances circumstances{.now = Timestamp{100s}, .currency = "pln"};
    EXPECT_THAT(custom_api::orderRequest(form, circumstances)["messageFromStore"], IsEmpty());

    form.online_payment = false;
    // The two messages are dated 2 s and 1 s before now, 98 and 99 for 100, which keeps them in
    // order. The total adds delivery to the cost: 50 + 8 = 58.
    EXPECT_EQ(custom_api::orderRequest(form, circumstances)["messageFromStore"], json::parse(R"([
        {"message": "Płatność przy odbiorze. Forma płatności: karta", "time": 98, "tag": "message", "seen": false},
        {"message": "Szacowana kwota do zapłaty: 50 zł + koszt dostawy: 8 zł.\nRazem: 58", "time": 99,
         "tag": "message", "seen": false}])"));
}

TEST(OrderRequest, SendsThePhoneAsItsDigitsOrNotAtAll)
{
    // A plus sign, blanks and hyphens are dropped, but letters make the number unusable, so "48
    // wew. 5" is not sent as 485.
    const std::pair<const char*, json> cases[]{
        {"48600700800", 48600700800}, {"+48 600-700 800", 48600700800}, {"", nullptr}, {"48 wew. 5", nullptr}};
    for (const auto& [typed, sent] : cases) {
        // Not const, because operator[] then yields null for a key that is absent.
        json request = custom_api::orderRequest({.delivery_address = {.phone_number = typed}}, {});
        EXPECT_EQ(request["customerInfo"]["phone_number"], sent) << typed;
    }
}

TEST(Geocoding, TurnsFeaturesIntoCandidates)
{
    // Builds a complete feature and patches it; a null in the changes removes the property.
    const auto feature = [](const json& changes) {
        json properties{{"formatted", "x"},     {"city", "Kraków"}, {"street", "Długa"}, {"housenumber", "5"},
                        {"postcode", "31-147"}, {"lat", 50},        {"lon", 19}};
        properties.merge_patch(changes);
        return json{{"properties", properties}};
    };
    // An empty object changes nothing, whereas a null patch would replace all properties.
    const json five = feature(json::object());
    // Has no street, so the suburb takes its place in the address: "Kleparz 7, Kraków".
    const json seven = feature({{"housenumber", "7"}, {"street", nullptr}, {"suburb", "Kleparz"}});
    // A feature without a house number or a latitude gives no candidate, and a repeated one gives
    // a single candidate. When several are found and none has the typed number, a guess is added
    // from the first one's street: "Długa 9, Kraków". No guess follows when only one is found,
    // when the number matches, as 7 does, or when the first has no postcode.
    const struct {
        std::vector<json> features;
        const char* typedNumber;
        std::vector<std::string> candidates;
    } cases[]{
        {{five}, "9", {"Długa 5, Kraków"}},
        {{feature({{"housenumber", nullptr}})}, "9", {}},
        {{feature({{"lat", nullptr}})}, "5", {}},
        {{five, five, seven}, "9", {"Długa 5, Kraków", "Kleparz 7, Kraków", "Długa 9, Kraków?"}},
        {{five, seven}, "7", {"Długa 5, Kraków", "Kleparz 7, Kraków"}},
        {{feature({{"postcode", nullptr}}), seven}, "9", {"Długa 5, Kraków", "Kleparz 7, Kraków"}},
    };
    for (const auto& [features, typedNumber, expected] : cases) {
        const json answer{{"features", features}};
        const auto candidates = custom_api::addressCandidates(answer, typedNumber);
        std::vector<std::string> found;
        // The question mark marks a guess, so that the text and the flag are compared together.
        for (const AddressCandidate& candidate : candidates.value())
            found.push_back(candidate.formatted + (candidate.not_confirmed ? "?" : ""));
        EXPECT_EQ(found, expected) << answer;
    }
}

} // namespace
} // namespace fuvo
