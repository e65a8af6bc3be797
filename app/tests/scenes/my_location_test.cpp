/*
 * Drives the address form by tapping and answering alerts on a scripted phone, then checks the
 * address in temp_data, the requests sent and the scene left open. The fixture scripts a road on
 * which everything succeeds, and a test replaces the answers it is about before the tap that needs
 * them. Data runs from the form through the address search, a confirming alert and, without a
 * postcode, a question for it, then to the save and the store reload. A failure at one stage shows
 * in the request counts of the next.
 */
#include <functional>

#include "app/data/records/decoders.h"
#include "app/data/screen_params/start.h"
#include "app/data/screen_params/store.h"
#include "app/misc/phone_number.h"
#include "app/services/delivery.h"
#include "app/tests/support/records.h"
#include "app/tests/support/test_app.h"

namespace fuvo {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// One geocoder hit. Its number decides whether the form asks for confirmation, as the tests fill
// in 5, and an empty postcode makes the form ask the customer for one.
json place(const std::string& number, const std::string& postcode = "31-147")
{
    return {{"properties",
             {{"formatted", "-"},
              {"city", "Kraków"},
              {"street", "Długa"},
              {"housenumber", number},
              {"postcode", postcode},
              {"lat", 50.07},
              {"lon", 19.94}}}};
}

class AddressTest : public TestApp {
protected:
    // The base class and the two endpoints below are already built when this body runs, so their
    // answers can be scripted here. The empty store list still counts as a successful reload,
    // except in the app of one chain.
    AddressTest()
    {
        searchFinds({place("5")});
        backend.update("Device").answer();
        saving.answer({{"status", 200}});
        stores.answer(json::array());
    }

    void openAddressScreen(const std::string& opener, MyLocationParams params)
    {
        app().temp_data.set(temp::deviceObjectId, "D1");
        openFrom(opener, "my_location", std::move(params));
    }

    void searchFinds(const std::vector<json>& places)
    {
        device.http().answer("GET", "/geocode/", json{{"features", places}}.dump());
    }

    void typeAddress()
    {
        phone.type("Miasto", "krakow");
        phone.type("Ulica", "dluga");
        phone.type("Nr budynku", "5");
    }

    /// As a customer who has an address and has accepted the terms.
    void openFilled(MyLocationParams params = {})
    {
        app().agreements.setInitialStateRegulation(true);
        // The phone number 12 tells two roads apart: the short form saves it as it stands, while
        // the form with all fields refuses it as too short.
        app().temp_data.set(
            temp::primaryDeliveryAddress,
            {.city = "Kraków", .street = "Długa", .building_number = "5", .phone_number = "12", .user_name = "Ola"});
        openAddressScreen("checkout", std::move(params));
    }

    // Needs a search that finds the number in the form, since the alert comes up for such a match.
    // Answering it starts the save, or the postcode question when the hit has no postcode.
    void saveAndConfirm()
    {
        phone.tap("Zapisz");
        phone.answerAlert("potwierdzam");
    }

    /// Saves the address again from the open checkout while the stores cannot be read, and goes back to the checkout.
    void saveFromTheCheckoutWhileTheStoresFail()
    {
        open("my_location");
        stores.failTransport();
        saveAndConfirm();
        phone.expect("błąd, spróbuj jeszcze raz!");
        phone.pressBack();
        expectScene("checkout");
    }

    // The place across the width decides what is hit: 0.9 reaches the switch of a row, 0.1 and 0.5
    // do not. The height comes from the centre of the found text.
    void touchRow(std::string_view text, double share)
    {
        phone.tapAt({ui().screen.contentWidth * share, phone.find(text).value().center().y});
    }

    [[nodiscard]] DeliveryAddress address() { return app().temp_data.get(temp::primaryDeliveryAddress); }

    const Endpoint saving = backend.function("setUserPrimaryDeliveryAddress");
    const Endpoint stores = backend.query("Store");
};

// Spaces and hyphens are dropped before counting. Nine digits get 48 in front, even when they
// begin with 48 themselves, so 481234567 becomes 48481234567; eleven must begin with 48 already.
TEST(PhoneNumberTest, IsNineDigitsWithOrWithoutThePolishPrefix)
{
    for (const char* typed : {"601234567", "601 234-567", "48601234567", " 48 601 234 567 "})
        EXPECT_EQ(checkPhoneNumber(typed).number, "48601234567") << typed;
    EXPECT_EQ(checkPhoneNumber("481234567").number, "48481234567");
    // The last two samples have an accepted length, nine and eleven characters, and fail because
    // of the x and the dot. A leading plus is refused too.
    for (const char* typed :
         {"", "601 234 5", "6012345678", "486012345678", "+48601234567", "60123456x", "48601.34567"})
        EXPECT_EQ(checkPhoneNumber(typed).problem, PhoneProblem::malformed) << typed;
    EXPECT_EQ(checkPhoneNumber("44601248567").problem, PhoneProblem::notPolish);
}

TEST_F(AddressTest, AFirstAddressNeedsTheTermsAndStartsANewHistory)
{
    standIn("category");
    openAddressScreen("start_section", {.goTo = "category"});
    phone.expectNo("historia twoich adresów");
    typeAddress();
    // Tapped before the terms are accepted, so no search may go out. That is checked after
    // settle(), when a late request would have shown.
    phone.tap("Zapisz");
    touchRow("akceptuje", 0.5);
    touchRow("chcę dostawać", 0.1);
    touchRow("akceptuje", 0.1);
    settle();
    EXPECT_THAT(device.http().sent("GET", "/geocode/"), testing::IsEmpty());
    EXPECT_THAT(device.system().openedUrls, ElementsAre(settings.privacy_policy_url));

    touchRow("akceptuje", 0.9);
    saveAndConfirm();
    expectScene("category");
    // Both start_section and the form are gone from the history, so the back key cannot return to
    // them.
    EXPECT_THAT(app().history(), ElementsAre("category"));
    EXPECT_EQ(address(), (DeliveryAddress{.city = "Kraków",
                                          .street = "Długa",
                                          .building_number = "5",
                                          .postcode = "31-147",
                                          .latitude = 50.07,
                                          .longitude = 19.94,
                                          .agreement_is_on = true,
                                          .marketing_agreement_is_on = false}));
    EXPECT_TRUE(app().agreements.getAgreementState(Agreement::regulation_and_privacy_policy));
}

TEST_F(AddressTest, LeavingUndoesTheSwitches)
{
    openFilled();
    phone.expectNo("akceptuje");
    // The switch writes to the temporary agreement state at once, not on saving, so leaving by the
    // back key has to take it back.
    touchRow("chcę dostawać", 0.9);
    EXPECT_TRUE(app().agreements.getTempAgreementState(Agreement::marketing));
    phone.pressBack();
    expectScene("checkout");
    EXPECT_FALSE(app().agreements.getTempAgreementState(Agreement::marketing));
}

TEST_F(AddressTest, TheReturnKeyWalksTheInputsAndTheFormSlidesBack)
{
    openFilled();
    const auto top = [this] { return phone.find("Zapisz").value().center().y; };
    const double rest = top();
    phone.tap("Miasto");
    // Three returns lead from Miasto past the street and the building number to the flat number,
    // where the inserted 12 lands.
    for (int step = 0; step < 3; ++step)
        phone.key("enter");
    phone.insertText("12");
    settle();
    EXPECT_NEAR(top(), rest - ui().screen.toPx(90), 0.01);
    phone.key("enter");
    settle();
    EXPECT_NEAR(top(), rest, 0.01);

    saveAndConfirm();
    expectScene("checkout");
    EXPECT_EQ(address().flat_number, "12");
    EXPECT_EQ(address().phone_number, "12");
    EXPECT_EQ(address().user_name, "");
}

TEST_F(AddressTest, WithAllFieldsThePhoneIsCheckedAndTheSectionsRadiusKept)
{
    app().temp_data.set(temp::availabilityTag, "cake");
    app().temp_data.set(temp::storesDistance, 40);
    openFilled({.show_all_fields = true});
    phone.tap("Zapisz");
    EXPECT_THAT(phone.alertTexts(), Contains(HasSubstr("za krótki")));
    phone.answerAlert("ok");

    phone.type("tel.", "601234567");
    saveAndConfirm();
    expectScene("checkout");
    EXPECT_EQ(address().phone_number, "48601234567");
    EXPECT_EQ(stores.lastWhere()["availabilityTag"], "cake");
    EXPECT_EQ(stores.lastWhere()["location"]["$maxDistanceInKilometers"], 40);
}

TEST_F(AddressTest, AnUnknownNumberCanBeKept)
{
    // Neither hit has number 5, so the form lists what was found in place of the confirming alert.
    // The entry tapped below keeps the typed number and saves without a further question.
    searchFinds({place("3"), place("7")});
    openFilled();
    phone.tap("Zapisz");
    phone.expect("Długa 7, Kraków");
    phone.tap("Nie znaleziono tego adresu");
    expectScene("checkout");
    EXPECT_EQ(address().building_number, "5");
    EXPECT_EQ(saving.count(), 1u);
}

TEST_F(AddressTest, AMissingPostcodeIsAskedFor)
{
    searchFinds({place("5", "")});
    openFilled();
    saveAndConfirm();
    // Five digits without the hyphen do not fit xx-xxx. The refusal closes the question as well,
    // so the customer has to start again from Zapisz.
    phone.type("kod pocztowy xx-xxx", "12345");
    phone.tap("Zapisz");
    EXPECT_THAT(phone.alertTexts(), Contains("Ważne"));
    phone.answerAlert("ok");
    phone.expectNo("Podaj kod pocztowy");
    phone.wait(600ms);
    EXPECT_EQ(saving.count(), 0u);

    saveAndConfirm();
    phone.type("kod pocztowy xx-xxx", "12-345");
    phone.tap("Zapisz");
    expectScene("checkout");
    EXPECT_EQ(address().postcode, "12-345");
}

TEST_F(AddressTest, APostcodeGivenOnceIsOfferedAgainAfterAFailedSave)
{
    searchFinds({place("5", "")});
    saving.failTransport();
    openFilled();
    saveAndConfirm();
    phone.type("kod pocztowy xx-xxx", "12-345");
    phone.tap("Zapisz");
    phone.expect(failureToast());
    phone.wait(600ms);
    EXPECT_EQ(saving.count(), 1u);

    saving.answer({{"status", 200}});
    saveAndConfirm();
    phone.expect("Podaj kod pocztowy");
    // The search still returns no postcode, so the question comes back, filled with the answer
    // given before the failure. A bare tap on Zapisz is then enough.
    EXPECT_TRUE(phone.showsExactly("12-345"));
    phone.tap("Zapisz");
    expectScene("checkout");
    EXPECT_EQ(address().postcode, "12-345");
}

TEST_F(AddressTest, EveryFailureLeavesTheFormUsable)
{
    // The stages fail one after another on the same open form, in the order a save passes them:
    // the alert, the search, the save, the store reload. A round works only if the one before left
    // the form ready for use.
    openFilled();
    phone.tap("Zapisz");
    phone.answerAlert("zły adres");
    phone.expect("popraw adres i spróbuj jeszcze raz.");

    searchFinds({});
    phone.tap("Zapisz");
    phone.expect("problem z adresem, spróbuj jeszcze raz!");
    EXPECT_EQ(saving.count(), 0u);

    searchFinds({place("5")});
    saving.failTransport();
    saveAndConfirm();
    settle();
    EXPECT_EQ(stores.count(), 0u);

    saving.answer({{"status", 200}});
    stores.failTransport();
    saveAndConfirm();
    phone.expect("błąd, spróbuj jeszcze raz!");
    EXPECT_EQ(currentScene(), "my_location");

    standIn("splash");
    // Refusal 209 sends the app to splash, unlike the transport failure above, which left the
    // customer on the form.
    stores.refuse(209);
    saveAndConfirm();
    expectScene("splash");
    EXPECT_TRUE(app().isInputFree());
}

TEST_F(AddressTest, AFailedSaveSaysSoOnEveryRoad)
{
    app().services.user_preferences.addAddress({.city = "Wieliczka", .street = "Polna", .latitude = 49.9});
    backend.read("CustomData")
        .answer(json::parse(R"({"data_array": [{"name": "Łódź", "latitude": 51, "longitude": 19}]})"));
    saving.failTransport();
    openFilled();
    // The 7 is the witness that a failed save, even of a city or an earlier address, does not
    // reset what stands in the form.
    phone.type("Nr mieszkania", "7");
    const std::vector<std::pair<const char*, std::function<void()>>> roads{
        {"form", [this] { saveAndConfirm(); }},
        {"city",
         [this] {
             phone.tap("wybierz miasto");
             phone.tap("Łódź");
         }},
        {"history",
         [this] {
             phone.tap("historia twoich adresów");
             phone.tap("Wieliczka");
         }},
    };
    for (const auto& [road, save] : roads) {
        SCOPED_TRACE(road);
        // Lets the toast of the previous road go away, as its text would otherwise satisfy the
        // check after save().
        phone.wait(10s);
        phone.expectNo(failureToast());
        save();
        phone.expect(failureToast());
        phone.wait(600ms);
        EXPECT_TRUE(app().isInputFree());
        EXPECT_EQ(currentScene(), "my_location");
        EXPECT_TRUE(phone.showsExactly("7"));
    }
    EXPECT_EQ(stores.count(), 0u);
}

TEST_F(AddressTest, ASaveRefusedAsMalformedSaysSoOnce)
{
    backend.update("Device").refuse(107);
    openFilled();
    saveAndConfirm();
    phone.expect("Niedozwolone zapytanie");
    // Toasts wait for each other, so the one that must not come is looked for until the first has gone.
    bool isFailureSaid = false;
    // A single look sees just the present moment, so the flag gathers forty looks over four
    // seconds.
    for (int tick = 0; tick < 40; ++tick, phone.wait(100ms))
        isFailureSaid = isFailureSaid || phone.shows(failureToast());
    EXPECT_FALSE(isFailureSaid);
    EXPECT_TRUE(app().isInputFree());
    EXPECT_EQ(currentScene(), "my_location");
}

TEST_F(AddressTest, AFailedReloadKeepsTheStoreAndTheBasketOfTheCheckout)
{
    standIn("home");
    const auto bella = std::make_shared<Store>(Store{.objectId = "bella",
                                                     .name = "Bella",
                                                     .isOpen = true,
                                                     .openingHours = aroundTheClock(),
                                                     .deliveryType = {.collect = true},
                                                     .completionType = {.asap = true},
                                                     .paymentMethod = {.cash = true}});
    app().stores.setList({bella});
    app().store_basket.addItem({.objectId = "pizza", .name = "Margherita", .price = 30});
    app().agreements.setInitialStateRegulation(true);
    app().temp_data.set(temp::deviceObjectId, "D1");
    app().temp_data.set(temp::primaryDeliveryAddress,
                        {.city = "Kraków", .street = "Długa", .building_number = "5", .phone_number = "48600100200"});
    open("home");
    open("checkout", CheckoutParams{"bella"});
    phone.expect("zamów: 30 zł");
    saveFromTheCheckoutWhileTheStoresFail();
    phone.wait(1s);
    EXPECT_EQ(currentScene(), "checkout");
    phone.expectNo("Lokal jest teraz niedostępny");
    EXPECT_FALSE(app().store_basket.isBasketEmpty());
    // Compares pointers: the list must still hold this very store, not an equal copy loaded anew.
    EXPECT_EQ(app().stores.getStore("bella"), bella);
}

TEST_F(AddressTest, AKeptStoreChargesTheZoneOfTheNewAddress)
{
    standIn("home");
    const json record = json::parse(R"({
        "objectId": "bella", "name": "Bella", "isOpen": true, "location": {"latitude": 50.07, "longitude": 19.84},
        "deliveryType": {"delivery": true}, "completionType": {"asap": true}, "paymentMethod": {"cash": true},
        "deliveryInformation": {"price": 20, "minimum_order": 10,
                                "zones": [{"distance": 3, "price": 5, "minimum_order": 20},
                                          {"distance": 10, "price": 12, "minimum_order": 50}]}})");
    const StorePtr bella = std::make_shared<Store>(JsonReader{record}.as<Store>());
    bella->openingHours = aroundTheClock();
    // The store goes straight into the list, so the customer's place is set by hand. At a distance
    // of 0 km the zone up to 3 km applies, with price 5 and minimum 20, which the basket of 40
    // meets.
    Delivery::placeCustomer(*bella, {50.07, 19.84});
    app().stores.setList({bella});
    app().store_basket.addItem({.objectId = "pizza", .name = "Margherita", .price = 40});
    app().agreements.setInitialStateRegulation(true);
    app().temp_data.set(temp::deviceObjectId, "D1");
    app().temp_data.set(temp::primaryDeliveryAddress, {.city = "Kraków",
                                                       .street = "Długa",
                                                       .building_number = "5",
                                                       .phone_number = "48600100200",
                                                       .latitude = 50.07,
                                                       .longitude = 19.84});
    app().temp_data.set(temp::primaryDeliveryLocation, GeoPoint{50.07, 19.84});
    // The menu cannot be read, so the basket goes as it stands.
    backend.query("Product").refuse(FakeBackend::scriptFailed);
    backend.query("Category").refuse(FakeBackend::scriptFailed);
    open("home");
    open("checkout", CheckoutParams{"bella"});
    phone.expect("Dostawa: 5 zł");
    phone.expectNo("Brakuje");
    saveFromTheCheckoutWhileTheStoresFail();
    // The new address has longitude 19.94, about 7 km east of the store at 19.84. That is past the
    // 3 km zone and inside the one up to 10 km: price 12, minimum 50, and 50 - 40 leaves 10
    // missing.
    phone.expect("Dostawa: 12 zł");
    phone.expect("Brakuje 10 zł");
    phone.tap("zamów: ");
    phone.expect("Minimalna kwota zamówienia nie została osiągnieta. Zamów za minimum 50");
}

TEST_F(AddressTest, ACityOrAnEarlierAddressIsSavedWithoutTheForm)
{
    const DeliveryAddress earlier{.city = "Wieliczka",
                                  .street = "Polna",
                                  .building_number = "2",
                                  .flat_number = "3",
                                  .latitude = 49.9,
                                  .longitude = 20.1};
    app().services.user_preferences.addAddress(earlier);
    backend.read("CustomData")
        .answer(json::parse(R"({"data_array": [{"name": "Łódź", "latitude": 51, "longitude": 19}]})"));

    // Nothing here accepts the terms or gives a phone number, though all fields are shown: these
    // two roads need neither.
    openAddressScreen("home", {.show_all_fields = true});
    phone.tap("wybierz miasto");
    phone.tap("Łódź");
    expectScene("home");
    // A chosen city is saved with its name in street, while city itself stays empty.
    EXPECT_EQ(address(), (DeliveryAddress{.street = "Łódź", .latitude = 51, .longitude = 19}));

    open("my_location");
    phone.tap("historia twoich adresów");
    phone.tap("Polna 2 / 3");
    expectScene("home");
    EXPECT_EQ(address(), earlier);
}

TEST_F(AddressTest, TheAppOfOneChainOpensTheNearestStore)
{
    settings.app.state = AppState::multi_location;
    standIn("store");
    openFilled({.goTo = "category"});
    saveAndConfirm();
    // The fixture's empty store list means too far here. Once stores are found, goTo is not
    // followed either: the first record of the answer is opened as the nearest store.
    phone.expect("Jesteś za daleko");
    phone.answerAlert("ok");

    stores.answer({{{"objectId", "near"}}, {{"objectId", "far"}}});
    saveAndConfirm();
    expectScene("store");
    EXPECT_EQ(standInParams<StoreParams>().value().store_object_id, "near");
    EXPECT_EQ(app().services.user_preferences.get(preferences::default_store_object_id), "near");
}

} // namespace
} // namespace fuvo
