/*
 * Runs the login, logout, consent and configuration requests against a scripted backend, then
 * compares three places: what was sent, what the app keeps in memory or in its saved data, and
 * what the push service holds. The Login fixture can fill the app with traces of a customer and
 * list those still there, so a test can show that a failed logout loses nothing and that a change
 * of customer leaves nothing behind. Answers are set before the request that needs them, and a
 * held one stays open until it is released. The last tests need none of these helpers and use the
 * plain API fixture.
 */
#include "app/data/requests/catalogue.h"
#include "app/tests/support/api_test.h"

namespace fuvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

class Login : public ApiTest {
protected:
    // The key joins the install and the customer: a saved id of "abc" gives "abcU1". Two customers
    // on one install thus have separate device records.
    std::string deviceKey() { return app().save_data.get(saved::deviceId) + "U1"; }

    /// Logs in on an install that the backend knows, beside another of the same user.
    auto logInOnKnownDevice(const Json& changes = Json::object())
    {
        // The record has no isActive flag and no orderNotCollected unless a test adds them through
        // changes. A null in changes would remove a field, by the rules of a merge patch.
        Json own{{"objectId", "D2"}, {"deviceId", deviceKey()}, {"orderCollected", 2}};
        own.merge_patch(changes);
        // The other device comes first in the answer, so the login has to find its own record by
        // deviceId and not by position.
        const Json other{{"deviceId", "other"}, {"isActive", false}, {"orderCollected", 1}, {"orderNotCollected", 4}};
        backend.post("login").answer(customer("U1"));
        backend.query("Device").answer({other, own});
        return run(requests::login, {"ola", password});
    }

    /// Leaves a trace in everything that belongs to a customer.
    void logInWithBelongings()
    {
        backend.query("UserActivity").answer(Json::parse(R"([{"objectId": "A1"}])"));
        backend.query("LoyaltyCardUser").answer(Json::parse(R"([{"objectId": "C1", "points": 50}])"));
        logIn(customer("U1", Json::parse(R"({"temporaryUsername": false, "preferences": {"diet": ["vegan"]},
            "address": {"city": "Łódź", "street": "Długa", "latitude": 51, "longitude": 19},
            "favoriteStore": [{"objectId": "S"}], "agreements": [{"tag": "marketing", "isAccepted": true}]})")));
        // Held from here on, these two queries give a later login no card and no activity, so what
        // belongings() finds then was left by this one.
        backend.query("UserActivity").hold();
        backend.query("LoyaltyCardUser").hold();
        app().services.user_preferences.addAddress(app().temp_data.get(temp::primaryDeliveryAddress));
        app().promo_codes.set(
            {{"R", 1, {}, {.discountTarget = DiscountTarget::order, .discountType = DiscountType::value, .value = 5}}});
        app().store_basket.addItem(Product{.objectId = "P"});
        app().cache.set("stores", StoreList{});
    }

    // Returns the names of the traces still there, in the order of the table: 12 when nothing is
    // lost, none when the app is clean. The table mixes values held in memory with values in the
    // saved data, so a restart removes just some of them.
    std::vector<std::string> belongings()
    {
        App& running = app();
        const TempData& data = running.temp_data;
        const std::pair<const char*, bool> traces[]{
            {"address", data.get(temp::primaryDeliveryAddress).location() || data.get(temp::primaryDeliveryLocation)},
            {"remembered addresses", running.services.user_preferences.countAddresses() > 0},
            {"favourites", !data.get(temp::favoriteStore).empty()},
            {"diets", !data.get(temp::userDietPreferences).empty()},
            {"e-mail account", !data.get(temp::temporaryUsername)},
            {"consents", running.agreements.getAgreementState(Agreement::marketing)},
            {"card", running.save_data.has(saved::fuvoLoyaltyCardObjectId)},
            {"points", running.services.loyalty_card.getCard().has_value()},
            {"activity", running.save_data.has(saved::userActivityObjectId)},
            {"promo codes", running.promo_codes.getDiscountValue("R", 100) > 0},
            {"basket", !running.store_basket.isBasketEmpty()},
            {"cache", running.cache.get<StoreList>("stores") != nullptr},
        };
        std::vector<std::string> found;
        for (const auto& [name, isThere] : traces) {
            if (isThere)
                found.emplace_back(name);
        }
        return found;
    }

    // Both parts must be there, and the password must be the one of the fixture. A different saved
    // password counts as no saved login.
    bool hasSavedLogin()
    {
        return app().save_data.get(saved::password) == password && app().save_data.has(saved::username);
    }
};

TEST_F(Login, ANewInstallGetsItsRecords)
{
    // Set before the login, because the records that it creates copy these values.
    app().temp_data.set(temp::oneSignalPushId, "push-id");
    app().temp_data.set(temp::pushToken, "push-token");
    // An empty answer means that the customer has no activity record yet, so the login creates
    // one.
    backend.query("UserActivity").answer(Json::array());
    backend.create("UserActivity").answer({{"objectId", "A1"}});

    // What the login hands back is the id of the device record, the same that is kept as
    // deviceObjectId below.
    EXPECT_EQ(logIn().result.objectId, "D1");

    // Both new records carry this: the customer may read and write them, and nobody else may do
    // either.
    const Json access = Json::parse(R"({"U1": {"read": true, "write": true}, "*": {"read": false, "write": false}})");
    const platform::SystemInfo& info = device.platform().info;
    EXPECT_EQ(backend.create("Device").lastBody(), Json({{"deviceId", deviceKey()},
                                                         {"deviceName", info.model + " | " + info.architecture},
                                                         {"oneSignalPushId", "push-id"},
                                                         {"pushToken", "push-token"},
                                                         {"userObjectId", "U1"},
                                                         {"marketingAgreement", false},
                                                         {"pushTags", {"zero_waste", "promotion", "dish_of_the_day"}},
                                                         {"ACL", access}}));
    // The pushToken of this record holds the oneSignalPushId, "push-id", whereas the device record
    // keeps the two values in separate fields.
    EXPECT_EQ(backend.create("UserActivity").lastBody(), Json({{"appOpenTime", now()},
                                                               {"addedToBasket", false},
                                                               {"enteredCheckout", false},
                                                               {"purchaseCompleted", false},
                                                               {"pushToken", "push-id"},
                                                               {"userObjectId", "U1"},
                                                               {"pushSentTime", 0},
                                                               {"canSendMessage", true},
                                                               {"appOpenTotalCount", 1},
                                                               {"ACL", access}}));
    EXPECT_EQ(app().temp_data.get(temp::deviceObjectId), "D1");
    EXPECT_EQ(app().save_data.get(saved::username), "Ola@Example.com");
    EXPECT_EQ(app().save_data.get(saved::userActivityObjectId), "A1");
    EXPECT_EQ(backend.query("LoyaltyCardUser").count(), 1u);
    EXPECT_EQ(backend.query("Order").count(), 0u);
    EXPECT_EQ(backend.function("setUserAgreements").count(), 0u);
}

TEST_F(Login, AKnownInstallResumesEvenWithoutItsActiveFlag)
{
    app().temp_data.set(temp::oneSignalPushId, "new-id");
    EXPECT_EQ(logInOnKnownDevice().endings, "success");
    EXPECT_EQ(app().temp_data.get(temp::deviceObjectId), "D2");
    // The counts are summed over the customer's devices: 2 here and 1 on the other make 3. The 4
    // not collected come from the other device alone.
    EXPECT_EQ(app().temp_data.get(temp::orderCollected), 3);
    EXPECT_EQ(app().temp_data.get(temp::orderNotCollected), 4);
    EXPECT_EQ(backend.query("Order").count(), 1u);
    // Only the field that differs from the stored record is sent.
    EXPECT_EQ(backend.update("Device", "D2").lastBody(), Json({{"oneSignalPushId", "new-id"}}));
    EXPECT_EQ(backend.create("Device").count(), 0u);
}

TEST_F(Login, ALockedInstallFailsOnceItsAlertIsClosed)
{
    // No ending yet: the request stays open while the alert is up, but the session and the saved
    // login are already gone.
    EXPECT_EQ(logInOnKnownDevice({{"isActive", false}}).endings, "");
    EXPECT_FALSE(hasSavedLogin());
    EXPECT_EQ(sessionToken(), "");
    phone.answerAlert("ok");
    EXPECT_EQ(lastEndings(), "error");
}

TEST_F(Login, ABlockedCustomerGetsNoFurther)
{
    // For a customer a null isActive is enough to block, while a device record without the flag is
    // let in.
    EXPECT_EQ(logIn(customer("U1", {{"isActive", nullptr}})).endings, "error");
    EXPECT_THAT(phone.alertTexts(), Contains("Zablokowany"));
    // The customer is checked before the device is looked up, so a blocked one causes no device
    // query.
    EXPECT_EQ(backend.query("Device").count(), 0u);
    EXPECT_EQ(sessionToken(), "");
    // Unlike a locked install, a blocked customer keeps the saved login, though there is no
    // session.
    EXPECT_TRUE(hasSavedLogin());
}

TEST_F(Login, AMerchantLeavesTheCustomerLoggedIn)
{
    logIn();
    EXPECT_EQ(logIn(customer("M", {{"whatType", "store"}})).endings, "error");
    EXPECT_THAT(phone.alertTexts(), Contains("Błędne konto"));
    // The answer for the merchant is turned down before it replaces anything: token and customer
    // id are still those of U1.
    EXPECT_EQ(sessionToken(), "token-U1");
    EXPECT_EQ(app().temp_data.get(temp::userObjectId), "U1");
}

TEST_F(Login, AWrongPasswordCostsTheSavedLoginOnlyWhenItWasNotTyped)
{
    logIn();
    standIn("login");
    backend.post("login").refuse(101);

    // The third value marks a login that was typed. The refusal is shown, the saved login survives
    // and the scene does not change.
    EXPECT_EQ(run(requests::login, {"ola", "literówka", true}).endings, "error");
    phone.expect("Zły login lub hasło");
    EXPECT_TRUE(hasSavedLogin());
    EXPECT_EQ(currentScene(), "idle");

    // Without the mark, a refused password takes the saved login with it. The customer lands on
    // the login scene and the request ends as abandoned, not as an error.
    EXPECT_EQ(run(requests::login, {"ola", "stare"}).endings, "abandoned");
    EXPECT_FALSE(hasSavedLogin());
    EXPECT_EQ(currentScene(), "login");
}

TEST_F(Login, WithoutANetworkSaysSo)
{
    backend.post("login").failTransport();
    EXPECT_EQ(run(requests::login).error.error, "network error");
    phone.expect("Problem z internetem. Upewnij się że masz internet.");
}

TEST_F(Login, AnAccountNeverAskedAboutNotificationsGetsThem)
{
    logIn(customer("U1", {{"agreements", nullptr}}));
    EXPECT_EQ(device.push().tags["marketing_push"], "true");
    EXPECT_EQ(backend.function("setUserAgreements").lastBody()["agreements"][2]["isAccepted"], true);
}

TEST_F(Login, ThePushServiceFollowsTheConsentThatTheAccountHolds)
{
    const auto consenting = [](bool isAccepted) {
        return customer("U1", {{"agreements", Json::array({{{"tag", "marketing_push"}, {"isAccepted", isAccepted}}})}});
    };
    // A consent save whose answer was lost left the push service with the other value.
    device.push().tags["marketing_push"] = "true";
    logIn(consenting(false));
    // A refused consent removes the tag; it is not set to "false".
    EXPECT_FALSE(device.push().tags.contains("marketing_push"));
    logIn(consenting(true));
    EXPECT_EQ(device.push().tags["marketing_push"], "true");
    // The account already holds a decision, so the login only corrects the push service and sends
    // no consent back.
    EXPECT_EQ(backend.function("setUserAgreements").count(), 0u);
}

TEST_F(Login, CountsActivityInDayLongPeriods)
{
    backend.query("UserActivity").answer(Json::parse(R"([{"objectId": "A1"}])"));
    logIn();
    const Endpoint activity = backend.update("UserActivity", "A1");

    // Exactly 24 hours still belong to the same period: the update raises the counter and has no
    // appOpenTime.
    device.clock().set(device.clock().now() + 24h);
    logIn();
    EXPECT_EQ(activity.lastBody().dump(), R"({"appOpenTotalCount":{"__op":"Increment","amount":1}})");

    // One second more than a day ends the period, and appOpenTime is set anew.
    device.clock().set(device.clock().now() + 24h + 1s);
    logIn();
    EXPECT_EQ(activity.lastBody()["appOpenTime"], now());

    // Two attempts send one update although it fails: of the three counted here, only the last is
    // theirs.
    activity.failTransport();
    for (int attempt = 0; attempt < 2; ++attempt)
        run(requests::userActivityAddedToBasket);
    EXPECT_EQ(activity.count(), 3u);
    EXPECT_EQ(activity.lastBody(), Json({{"addedToBasket", true}}));
}

TEST_F(Login, LoggingOutDropsEverythingOfTheCustomer)
{
    logInWithBelongings();
    EXPECT_EQ(belongings().size(), 12u);

    // Without an answer the customer stays logged in, and the 12 traces must all still be there.
    // Clearing anything before the backend has agreed would break this.
    backend.post("logout").failTransport();
    EXPECT_EQ(run(requests::logout).endings, "error");
    EXPECT_EQ(sessionToken(), "token-U1");
    EXPECT_TRUE(hasSavedLogin());
    EXPECT_EQ(belongings().size(), 12u);

    backend.post("logout").answer();
    EXPECT_EQ(run(requests::logout).endings, "success");
    EXPECT_EQ(sessionToken(), "");
    EXPECT_FALSE(hasSavedLogin());
    EXPECT_FALSE(app().temp_data.has(temp::deviceObjectId));
    EXPECT_THAT(belongings(), IsEmpty());
}

TEST_F(Login, ARefusedLogoutKeepsTheSessionOfTheCustomerWhoStaysLoggedIn)
{
    logInWithBelongings();
    // Refusals with a code, a server error without one and a body that is not JSON must end alike.
    // Code 209 is missing because the next test treats it differently.
    for (const auto& [status, body] :
         std::vector<std::pair<int, std::string>>{{400, R"({"code": 141, "error": "refused"})"},
                                                  {400, R"({"code": 101, "error": "not found"})"},
                                                  {500, R"({"error": "internal"})"},
                                                  {502, "<html>"}}) {
        // Names the answer in the message of a failed check, since the four share the same lines.
        SCOPED_TRACE(body);
        device.http().answer("POST", "/logout", body, status);
        EXPECT_EQ(run(requests::logout).endings, "error");
        EXPECT_EQ(sessionToken(), "token-U1");
        EXPECT_TRUE(hasSavedLogin());
        EXPECT_EQ(belongings().size(), 12u);
    }
}

TEST_F(Login, LoggingOutOfASessionThatHasExpiredLogsOut)
{
    logInWithBelongings();
    // The backend no longer knows the session, so there is nothing left to end: this refusal
    // counts as success and the customer's data goes.
    backend.post("logout").refuse(209, "invalid session token");
    EXPECT_EQ(run(requests::logout).endings, "success");
    EXPECT_EQ(sessionToken(), "");
    EXPECT_FALSE(hasSavedLogin());
    EXPECT_THAT(belongings(), IsEmpty());
}

TEST_F(Login, LoggingOutLeavesTheInstallToTheNextCustomer)
{
    app().temp_data.set(temp::oneSignalPushId, "push-id");
    // The stored record already has the id of this install, so the login itself sends no device
    // update and the counts below start at zero.
    logInOnKnownDevice({{"oneSignalPushId", "push-id"}});
    const Endpoint own = backend.update("Device", "D2");
    const Endpoint logout = backend.post("logout");
    // Holding the device update shows the order: the logout request must not go out before this
    // one has ended.
    own.hold();
    const auto setAt = [this](const std::string& city) {
        for (const auto& [tag, value] : std::map<std::string, std::string>{
                 {"city", city}, {"latitude", "50"}, {"longitude", "19"}, {"marketing_push", "true"}})
            device.push().tags[tag] = value;
    };
    setAt("lodz");

    // The push id goes while the session lasts, and then the session; a logout that fails gives the id back.
    logout.failTransport();
    run(requests::logout);
    // The removal of the push id is still open, so the logout has not been sent.
    EXPECT_EQ(logout.count(), 0u);
    own.release();
    device.advance(10ms);
    EXPECT_EQ(lastEndings(), "error");
    EXPECT_EQ(own.sent()[0].body, R"({"oneSignalPushId":{"__op":"Delete"}})");
    // The logout failed after the id had been removed, so a second update puts it back. Otherwise
    // a customer who is still logged in would get no notifications.
    EXPECT_EQ(own.lastBody(), Json({{"oneSignalPushId", "push-id"}}));
    EXPECT_EQ(device.push().tags.size(), 4u);

    // The logout goes on whatever the answer of the device, and takes the customer's tags off the install.
    own.failTransport();
    logout.answer();
    EXPECT_EQ(run(requests::logout).endings, "success");
    // Removed, given back, removed again. The third failed too, yet the logout went on, and after
    // its success nothing is given back.
    EXPECT_EQ(own.count(), 3u);
    EXPECT_THAT(device.push().tags, IsEmpty());

    // Someone else logging in takes nothing of them either.
    logIn(customer("U7"));
    // Tags set during the session of U7 must not pass to U8: city and coordinates go at the login.
    setAt("krakow");
    logIn(customer("U8"));
    EXPECT_THAT(device.push().tags, ElementsAre(Pair("marketing_push", "true")));
}

TEST_F(Login, AnInstallWhosePushServiceHasNotAnsweredStillLeavesItsIdToTheNextCustomer)
{
    // The id that this install gave its record in an earlier run, and no answer of the push service in this one.
    logInOnKnownDevice({{"oneSignalPushId", "push-id"}});
    // With no id from the push service in this run, there is nothing to compare with the record
    // and so nothing to update.
    EXPECT_EQ(backend.update("Device", "D2").count(), 0u);
    const Endpoint own = backend.update("Device", "D2");
    own.answer();
    backend.post("logout").answer();
    EXPECT_EQ(run(requests::logout).endings, "success");
    // The id to remove is known from the device record alone, as this run never received one.
    EXPECT_EQ(own.lastBody(), Json({{"oneSignalPushId", {{"__op", "Delete"}}}}));

    // The next customer's record names the install, so that the backend takes it off every other.
    logIn(customer("U7"));
    // The id read from the first customer's record outlives the logout and goes into the new
    // record.
    EXPECT_EQ(backend.create("Device").lastBody()["oneSignalPushId"], "push-id");
}

TEST_F(Login, AnErasureLeavesEveryConsentRefusedAndNothingOfTheCustomerOnTheInstall)
{
    logInWithBelongings();
    // Starts from an accepted consent, so that the refusal checked below is a real change.
    app().agreements.setInitialStateMarketingPush(true);
    device.push().tags = {{"city", "lodz"}, {"marketing_push", "true"}};
    backend.function("clearUserData").answer({{"status", 200}});
    EXPECT_EQ(run(requests::clearUserData).endings, "success");
    for (const Agreement agreement :
         {Agreement::regulation_and_privacy_policy, Agreement::marketing, Agreement::marketing_push}) {
        // Both states are read, the committed one and the one being edited, since a leftover in
        // the second could be saved later.
        EXPECT_FALSE(app().agreements.getAgreementState(agreement));
        EXPECT_FALSE(app().agreements.getTempAgreementState(agreement));
    }
    EXPECT_THAT(device.push().tags, IsEmpty());
    EXPECT_THAT(belongings(), Not(Contains("favourites")));
    // An erasure is not a logout: the session goes on.
    EXPECT_EQ(sessionToken(), "token-U1");
}

TEST_F(Login, SomeoneElseStartsCleanAlsoInALaterRun)
{
    logInWithBelongings();
    // The same customer logging in again loses nothing; only another id clears the traces.
    logIn(customer("U1"));
    EXPECT_EQ(belongings().size(), 12u);
    logIn(customer("U2"));
    EXPECT_THAT(belongings(), IsEmpty());

    logInWithBelongings();
    quit();
    // These four live in the saved data and come back in a new run. The rest was held in memory
    // and ended with the old one.
    EXPECT_THAT(belongings(), ElementsAre("remembered addresses", "card", "activity", "promo codes"));
    // Nothing in memory names the earlier customer now, so the change has to be noticed from what
    // was saved.
    logIn(customer("U2"));
    EXPECT_THAT(belongings(), IsEmpty());
}

TEST_F(Login, ThePasswordReachesNoFileLogLineAddressOrCrashReport)
{
    // Debug is on in the settings and in the API, so that the search covers the debug output too.
    settings.debug = true;
    app().api.is_debug = true;
    logInWithBelongings();
    run(requests::setUsernameAndPassword, {"ola@example.com", password});
    // The crash makes a report whose body, with the log inside it, is searched as well.
    expectsCrash = true;
    device.loop().dispatch([] { throw std::runtime_error("boom"); });

    std::vector<std::string> written = device.system().logLines;
    written.push_back(backend.create("CrashLog").last().body);
    // Only the addresses are collected, not the request bodies.
    for (const platform::HttpRequest& request : device.http().sent())
        written.push_back(request.url);
    for (const auto directory : {platform::Directory::documents, platform::Directory::temporary}) {
        for (const std::string& name : device.files().list(directory))
            written.push_back(device.files().read({name, directory}).value());
    }
    // The files above are searched as they lie on the device. This adds the settings as the app's
    // own loader reads them.
    written.push_back(app().files.loadFileAsTable("settings", true).value().dump());
    // The user name must be found, which shows that the collected text can be searched and that
    // the next check does not pass on an empty list.
    EXPECT_THAT(written, Contains(HasSubstr("Ola@Example.com")));
    EXPECT_THAT(written, Not(Contains(HasSubstr(password))));
}

using Account = ApiTest;

TEST_F(Account, ConsentsAreCommittedOnlyAfterBothSteps)
{
    logIn();
    app().agreements.updateStateMarketing(true);
    backend.function("setUserAgreements").answer({{"status", 200}});
    // The device is updated first. Its refusal stops the request, so the consents are not sent and
    // the committed state stays false although the edited one is true.
    backend.update("Device", "D1").refuse(101);
    EXPECT_EQ(run(requests::setAgreements, {true}).endings, "error");
    EXPECT_EQ(backend.function("setUserAgreements").count(), 0u);
    EXPECT_FALSE(app().agreements.getAgreementState(Agreement::marketing));

    backend.update("Device", "D1").answer();
    app().cache.set("stores", StoreList{});
    EXPECT_EQ(run(requests::setAgreements, {true}).endings, "success");
    EXPECT_TRUE(app().agreements.getAgreementState(Agreement::marketing));
    // A successful save also drops the cached stores.
    EXPECT_FALSE(app().cache.get<StoreList>("stores"));
}

TEST_F(Account, TheRemoteConfigurationOnlyEverSwitchesFeaturesOn)
{
    // "sections" comes as false and yet reads as true below: a false in the answer does not switch
    // a feature off.
    backend.config().answer(Json::parse(R"({"features": {"zero_waste": true, "sections": false},
        "terms_and_conditions_url": "https://x.test/terms", "sections": {"cake": true}})"));
    run(requests::getConfig);
    // The second answer leaves out the terms and the sections, and the values from the first stay.
    backend.config().answer(Json::parse(R"({"features": {"zero_waste": false}})"));
    run(requests::getConfig);

    const TempData& data = app().temp_data;
    EXPECT_TRUE(data.get(temp::featureZeroWaste));
    EXPECT_TRUE(data.get(temp::featureSections));
    EXPECT_FALSE(data.get(temp::featureThankYouPage));
    EXPECT_TRUE(data.get(temp::sectionsConfig).cake);
    EXPECT_EQ(data.get(temp::termsAndConditionsUrl), "https://x.test/terms");
    // An address that the backend does not send keeps the value from the settings.
    EXPECT_EQ(data.get(temp::privacyPolicyUrl), settings.privacy_policy_url);
}

} // namespace
} // namespace fuvo
