#include "app/data/screen_params/start.h"
#include "app/tests/support/api_test.h"
#include "app/tests/support/drawn_parts.h"
#include "ui_framework/ui/switch.h"

namespace fuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountMenu : public ApiTest {
protected:
    void openAs(bool isDeviceAccount)
    {
        logIn(customer("U1", {{"temporaryUsername", isDeviceAccount}}));
        standIn("splash");
        openFrom("home", "my_account");
    }

    Endpoint logout = backend.post("logout");
};

TEST_F(AccountMenu, LeadsADeviceAccountToItsScreensAndBack)
{
    openAs(true);
    EXPECT_FALSE(phone.shows("Wyloguj"));
    const std::pair<const char*, const char*> ways[] = {{"Zaloguj się", "login"},
                                                        {"Rejestracja", "register"},
                                                        {"Program lojalnościowy", "rewards"},
                                                        {"Kody Promocyjne", "promo_codes"},
                                                        {"Ustawienia konta", "my_account_settings"}};
    for (const auto& [text, scene] : ways) {
        standIn(scene);
        phone.tap(text);
        expectScene(scene);
        app().goBack();
        expectScene("my_account");
    }
    // A drag to the right at one height leaves the menu for the scene before it.
    phone.drag({200, 900}, {900, 900});
    expectScene("home");
}

TEST_F(AccountMenu, OpensTheOutsidePages)
{
    openAs(true);
    phone.tap("Regulamin");
    phone.tap("Zgłoś problem");
    phone.expect(settings.support_email);
    // Closing the alert opens nothing, so the list at the end has one chat address although the
    // problem entry is tapped twice.
    phone.answerAlert("zamknij");
    phone.tap("Zgłoś problem");
    phone.answerAlert("Czat");

    // Until this address is set, the terms entry opens the privacy policy, which is why that
    // address comes first in the list below.
    app().temp_data.set(temp::termsAndConditionsUrl, "https://example.com/terms");
    open("my_account");
    phone.tap("Regulamin");
    phone.tap("Polityka prywatności");
    EXPECT_THAT(device.system().openedUrls, ElementsAre(settings.privacy_policy_url, settings.support_chat_url,
                                                        "https://example.com/terms", settings.privacy_policy_url));
}

TEST_F(AccountMenu, LogsOutOnlyOnTheBackendsWord)
{
    openAs(false);
    phone.expect("ola@example");
    EXPECT_FALSE(phone.shows("Rejestracja"));

    logout.failTransport();
    phone.tap("Wyloguj");
    phone.expect("Błąd, spróbuj jeszcze raz!");
    EXPECT_FALSE(showsLoader());
    EXPECT_TRUE(app().save_data.has(saved::username));

    // Holding the answer keeps the logout pending while back is pressed, and that press must not
    // leave the menu.
    logout.hold();
    phone.tap("Wyloguj");
    // The failed attempt above was counted too, so the held request is the second.
    phone.waitUntil("the request", [this] { return logout.count() == 2; });
    phone.pressBack();
    EXPECT_EQ(currentScene(), "my_account");
    logout.release();
    expectScene("splash");
    phone.expect("zostałeś wylogowany");
    // With splash alone in the history, back cannot return to the account that was logged out.
    EXPECT_THAT(app().history(), ElementsAre("splash"));
}

class AccountSettings : public ApiTest {
protected:
    // Seeds the state of the terms before the screen opens, and an address whose loss a restart
    // can show. Device writes and consents succeed by default. Erasure and logout get no answer
    // here, so a test that reaches them has to provide one.
    void openWith(bool hasAcceptedTerms)
    {
        logIn();
        app().agreements.setInitialStateRegulation(hasAcceptedTerms);
        app().temp_data.set(temp::primaryDeliveryAddress, {.city = "Kraków"});
        deviceWrite.answer();
        consents.answer(done);
        standIn("splash");
        openFrom("my_account", "my_account_settings");
    }

    // Takes the height from the row's title and the x from the caller, since a row reacts
    // differently along its width.
    void tapRow(const char* title, double x)
    {
        phone.tapAt({x, phone.find(title)->center().y});
        device.advance(20ms);
    }

    // The switch sits at the right end of its row, so the tap lands 40 units before the content's
    // right edge.
    void flip(const char* title) { tapRow(title, ui().screen.contentWidth - ui().screen.toPx(40)); }

    static constexpr auto terms = "akceptuje regulamin";
    static constexpr auto marketing = "Zgoda na marketing";
    static constexpr auto push = "w formie PUSH";
    const Json done{{"status", 200}};
    Endpoint deviceWrite = backend.update("Device", "D1");
    Endpoint consents = backend.function("setUserAgreements");
    Endpoint erasure = backend.function("clearUserData");
    Endpoint logout = backend.post("logout");
};

TEST_F(AccountSettings, GivesAConsentAtOnceAndAsksBeforeWithdrawingOne)
{
    openWith(true);
    flip(marketing);
    phone.expect("Zgody zaktualizowane");
    EXPECT_EQ(deviceWrite.lastBody()["marketingAgreement"], true);
    EXPECT_TRUE(app().agreements.getAgreementState(Agreement::marketing));

    // The tag is put there first, so its absence at the end proves that the withdrawal removed it.
    device.push().tags["marketing_push"] = "true";
    flip(push);
    phone.answerAlert("nie, zostaw");
    // The one write is the marketing consent from above; choosing to keep the push consent sends
    // nothing.
    EXPECT_EQ(deviceWrite.count(), 1);
    flip(push);
    phone.answerAlert("tak odznacz");
    settle();
    EXPECT_EQ(consents.lastBody()["agreements"][2]["isAccepted"], false);
    EXPECT_FALSE(device.push().tags.contains("marketing_push"));
    EXPECT_EQ(currentScene(), "my_account_settings");
}

TEST_F(AccountSettings, AFailedSaveGoesBackAndDropsTheChange)
{
    openWith(true);
    deviceWrite.failTransport();
    flip(marketing);
    expectScene("my_account");
    phone.expect("Wystapił problem przy zapisywaniu zgód");
    // The device is written before the consents, so a failed device write stops the save before
    // the second request.
    EXPECT_EQ(consents.count(), 0);
    EXPECT_FALSE(app().agreements.getTempAgreementState(Agreement::marketing));
}

TEST_F(AccountSettings, ARefusalThatWasExplainedStaysAndTurnsTheSwitchBack)
{
    openWith(true);
    // Finds the switch afresh at each call instead of keeping a pointer across redraws. Index 1 is
    // the marketing row.
    const auto marketingSwitch = [this] { return partsOf<ui_framework::Switch>(ui().platform.stage.root())[1]; };
    deviceWrite.refuse(107);
    flip(marketing);
    phone.expect("Niedozwolone zapytanie");
    settle();
    EXPECT_EQ(currentScene(), "my_account_settings");
    EXPECT_FALSE(showsLoader());
    EXPECT_FALSE(marketingSwitch()->isOn());
    EXPECT_FALSE(app().agreements.getTempAgreementState(Agreement::marketing));

    deviceWrite.answer();
    flip(marketing);
    phone.expect("Zgody zaktualizowane");
    EXPECT_TRUE(marketingSwitch()->isOn());
    EXPECT_TRUE(app().agreements.getAgreementState(Agreement::marketing));
}

TEST_F(AccountSettings, TheTermsAreSavedWithoutTheDevice)
{
    openWith(false);
    flip(terms);
    phone.expect("Zgody zaktualizowane");
    EXPECT_EQ(consents.lastBody()["regulation_and_privacy_policy_accepted"], true);
    // The terms go to the consents function alone, while a marketing change is written to the
    // device first.
    EXPECT_EQ(deviceWrite.count(), 0);
    EXPECT_EQ(currentScene(), "my_account_settings");
}

TEST_F(AccountSettings, ASaveWithoutTheTermsRestartsWithoutAnAddress)
{
    openWith(false);
    flip(marketing);
    expectScene("splash");
    // openWith() stored Kraków, so an empty city shows that the restart dropped the address.
    EXPECT_THAT(app().temp_data.get(temp::primaryDeliveryAddress).city, IsEmpty());
    EXPECT_THAT(app().history(), ElementsAre("splash"));
}

TEST_F(AccountSettings, WithdrawingTheTermsErasesTheDataBeforeLoggingOut)
{
    openWith(true);
    flip(terms);
    phone.answerAlert("tak odznacz");
    settle();
    // The erasure has no answer yet, and the logout has to wait for it.
    EXPECT_EQ(logout.count(), 0);

    // Set before the release, because the erasure's answer sets off the logout.
    logout.failTransport();
    erasure.release(done);
    phone.expect("Błąd, spróbuj jeszcze raz!");
    EXPECT_FALSE(showsLoader());
    EXPECT_EQ(currentScene(), "my_account_settings");
    // The erasure refused every consent, and the switches say so to the customer who is still logged in.
    for (const auto* consentSwitch : partsOf<ui_framework::Switch>(ui().platform.stage.root()))
        EXPECT_FALSE(consentSwitch->isOn());

    erasure.answer(done);
    logout.answer();
    openWith(true);
    flip(terms);
    phone.answerAlert("tak odznacz");
    expectScene("splash");
    EXPECT_FALSE(app().save_data.has(saved::username));
    // In both rounds the withdrawal of the terms went through the erasure and not through the
    // consents function.
    EXPECT_EQ(consents.count(), 0);
}

TEST_F(AccountSettings, ARowReactsOnlyInItsZones)
{
    openWith(true);
    // The terms row does nothing at 130 units but opens the policy at 110, so its link ends
    // between the two.
    tapRow(terms, ui().screen.toPx(130));
    tapRow(marketing, ui().screen.toPx(20));
    EXPECT_THAT(device.system().openedUrls, IsEmpty());
    EXPECT_THAT(phone.alertTexts(), IsEmpty());
    EXPECT_EQ(deviceWrite.count(), 0);

    tapRow(terms, ui().screen.toPx(110));
    EXPECT_THAT(device.system().openedUrls, ElementsAre(settings.privacy_policy_url));

    standIn("my_location");
    flip("Zmień adres dostawy");
    expectScene("my_location");
    EXPECT_TRUE(standInParams<MyLocationParams>()->show_all_fields);
}

} // namespace
} // namespace fuvo
