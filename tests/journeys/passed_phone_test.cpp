/*
 * Hands one installed app from one customer to the next and checks that screens, saved data and
 * push messages carry nothing of the first over. The fixture gives customers addresses bound to
 * this install, and asks the push service directly from a second headless host. That needs the
 * push id and token, which keepPushIds() copies out of the running app, so it has to run before
 * askPushService(). The second journey withdraws a customer's consents and checks after a new
 * login that the app, the push service and the backend agree on the refusal.
 */
#include "app/app.h"
#include "app/data/glyphs.h"
#include "platform/host/headless_host.h"
#include "tests/journeys/checkout_journey.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using nlohmann::json;

/// One phone, and the customers who use it in turn.
class PassedPhoneJourney : public CheckoutJourney {
protected:
    static constexpr auto password = accountPassword;
    static constexpr auto welcome = "start_search_type";

    /// No other journey has it.
    [[nodiscard]] std::string email(std::string_view who)
    {
        // As long as the saved device id stays, the same `who` gives the same address, which is
        // what lets logInAs() reach the account that registerAs() made.
        return std::string{who} + "." + app().save_data.get(saved::deviceId) + "@example.com";
    }

    void registerAs(std::string_view who) { Journey::registerAs(email(who)); }

    // The same words name the button that opens the login and the one that sends it, so the scene
    // is awaited between the two taps. It returns without waiting for the login to succeed; the
    // caller does that.
    void logInAs(std::string_view who)
    {
        phone().tap("Zaloguj się");
        expectScene("login");
        phone().type("email", email(who));
        phone().type("hasło", password);
        phone().tap("Zaloguj się");
    }

    void backTo(std::string_view scene)
    {
        // A key pressed while a scene is still sliding in would be lost, so the scene gets a
        // second first.
        phone().wait(1s);
        phone().pressBack();
        expectScene(scene);
    }

    void openSettings()
    {
        openAccount();
        phone().tap("Ustawienia konta");
        expectScene("my_account_settings");
    }

    /// Asks the push service as this install does, with the app's id and token for it.
    json askPushService(const std::string& path)
    {
        // A host of its own, on a scratch directory, leaves the app's data alone and still works
        // after quit(). The directory is declared first so that it outlives the host that uses it.
        const platform::ScratchDirectory data;
        platform::HeadlessHost asker{{.dataDirectory = data.path()}};
        const platform::Lifetime lifetime;
        std::optional<platform::HttpResponse> answer;
        asker.platform().http.send({.method = "GET",
                                    .url = settings.push.host + "/devices/" + pushId_ + path,
                                    .headers = {{"Authorization", "Bearer " + pushToken_}}},
                                   lifetime, [&answer](const platform::HttpResponse& response) { answer = response; });
        // It is the asker's own driver that has to run for the answer to come, not the phone's. A
        // body that is not JSON makes the parse throw, which fails the test.
        asker.driver().waitUntil("the push service", [&answer] { return answer.has_value(); });
        return json::parse(answer->body);
    }

    void keepPushIds()
    {
        // The token arrives some time after the start. Both values are copied, since the mailbox
        // is read when the app is gone.
        phone().waitUntil("the push ids", [this] { return app().temp_data.has(temp::pushToken); });
        pushId_ = app().temp_data.get(temp::oneSignalPushId);
        pushToken_ = app().temp_data.get(temp::pushToken);
    }

private:
    std::string pushId_;
    std::string pushToken_;
};

TEST_F(PassedPhoneJourney, TheNextCustomerIsSentAndShownNothingOfTheFirst)
{
    // The first customer keeps a favourite and a code, orders and logs out.
    arriveOnFeed();
    keepPushIds();
    const std::string first = customerId();
    backend.update("_User", first, {{"favoriteStore", {{{"objectId", "pizzeria"}, {"name", "Pizzeria Bella Wisła"}}}}});
    registerAs("first");
    // Seen here for the first customer, so that its absence for the next one means something.
    const std::string favorites = app().strings.getKey("category_favorite");
    phone().scrollTo(favorites);
    openAccount();
    phone().tap("Kody Promocyjne");
    expectScene("promo_codes");
    phone().tap(glyphs::plus);
    answer("witaj");
    phone().expect("Na dobry początek");
    // Called for the card id that it leaves in the saved data; the callback is empty, so settle()
    // does the waiting. An empty id would make the later comparison of the two cards worthless,
    // hence the assertion.
    app().services.loyalty_card.getCard(app().lifetime, {});
    settle();
    const std::string firstCard = app().save_data.get(saved::fuvoLoyaltyCardObjectId);
    ASSERT_THAT(firstCard, Not(IsEmpty()));
    backTo("my_account");
    backTo("category");
    const PlacedOrder firstOrder = placeOrder();
    logOut();
    // The tags may go some time after the logout, so each try asks the service afresh. Waiting
    // here also keeps the next customer's tags from mixing into the answer.
    phone().waitUntil("the install's tags to go", [this] { return askPushService("/tags").empty(); });

    // The next customer registers on the same phone, at an address of their own.
    phone().tap("START");
    chooseSection("Wszystko");
    expectScene("my_location");
    EXPECT_FALSE(phone().shows("Długa"));
    EXPECT_FALSE(phone().shows("historia twoich adresów"));
    enterAddress("Kraków", "Bronowicka", "80");
    expectScene("category");
    settle();
    registerAs("next");
    // Asserted, since with the same account the checks below would compare a customer with
    // themselves.
    ASSERT_NE(customerId(), first);
    const PlacedOrder nextOrder = placeOrder();

    EXPECT_FALSE(phone().shows(favorites));
    phone().tap(glyphs::search);
    expectScene("stores");
    // The stores around the next customer's address, with no word of their first search or their basket.
    phone().expect("BURGER SMOKA");
    EXPECT_FALSE(phone().shows("Nie udało się wczytać lokali. Spróbuj ponownie."));
    EXPECT_TRUE(app().store_basket.isBasketEmpty());
    backTo("category");

    openAccount();
    phone().tap("Kody Promocyjne");
    expectScene("promo_codes");
    settle();
    EXPECT_FALSE(phone().shows("Na dobry początek"));
    app().services.loyalty_card.getCard(app().lifetime, {});
    settle();
    EXPECT_NE(app().save_data.get(saved::fuvoLoyaltyCardObjectId), firstCard);
    backTo("my_account");
    backTo("category");

    phone().tap(glyphs::cart);
    expectScene("orders");
    // Once the next customer's order shows, the list has loaded; before that, the absence of the
    // first order would prove nothing.
    phone().expect(nextOrder.orderId);
    EXPECT_FALSE(phone().shows(firstOrder.orderId));

    // With the app gone, whatever the store sends to this install waits in its mailbox: only the next customer's.
    quit();
    backend.order(firstOrder.objectId, {"accept"});
    backend.order(firstOrder.objectId, {"message", "Już pieczemy"});
    backend.order(nextOrder.objectId, {"accept"});
    const json mailbox = askPushService("/notifications");
    // Of the three actions above, two concern the first order, so one notification may arrive. The
    // count is asserted because the next line reads entry 0.
    ASSERT_EQ(mailbox["notifications"].size(), 1u) << mailbox;
    EXPECT_EQ(mailbox["notifications"][0]["data"]["objectId"], nextOrder.objectId);
}

TEST_F(PassedPhoneJourney, AnErasureKeepsMarketingRefusedAtTheNextLogin)
{
    arriveOnFeed();
    keepPushIds();
    registerAs("erased");
    const std::string customer = customerId();
    // The tag has to be there at first, so that its absence below comes from the switch. A missing
    // tag reads as "" and fails the comparison instead of throwing.
    EXPECT_EQ(askPushService("/tags").value("marketing_push", ""), "true");

    openSettings();
    flipSwitchOf("w formie PUSH");
    phone().answerAlert("tak odznacz");
    phone().expect("Zgody zaktualizowane");
    EXPECT_FALSE(askPushService("/tags").contains("marketing_push"));
    // Refusing the terms, unlike refusing push messages, ends the session and leads back to the
    // welcome scene.
    flipSwitchOf("akceptuje regulamin");
    phone().answerAlert("tak odznacz");
    expectScene(welcome);

    logInAs("erased");
    // The login has to reach the same account as before, or the consents checked below would be
    // another customer's.
    phone().waitUntil("the login", [this, &customer] { return customerId() == customer; });
    settle();
    EXPECT_FALSE(app().agreements.getAgreementState(Agreement::marketing_push));
    EXPECT_FALSE(app().agreements.getAgreementState(Agreement::marketing));
    EXPECT_FALSE(askPushService("/tags").contains("marketing_push"));
    EXPECT_EQ(backend.find("Device", {{"userObjectId", customer}}).at(0)["marketingAgreement"], false);
    const json consents = backend.get("_User", customer)["agreements"];
    for (const json& consent : consents)
        EXPECT_EQ(consent["isAccepted"], false) << consent;
}

} // namespace
} // namespace fuvo
