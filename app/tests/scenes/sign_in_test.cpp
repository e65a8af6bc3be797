/*
 * Checks signing in, the rules for credentials and the form that sets a new username and password.
 * The fixtures script the backend, open the scene from the one it is normally left to, and offer a
 * helper that fills in the form. A request without a script stays pending until release(), so
 * tests can press back, tap again or change scene while it runs. What counts afterwards is the
 * scene, its history, the loader and the number of requests.
 */
#include <cmath>

#include "app/misc/saved_login.h"
#include "app/scenes/register/credential_rules.h"
#include "app/tests/support/api_test.h"

namespace fuvo {
namespace {

using testing::ElementsAre;

class LoginScreen : public ApiTest {
protected:
    // The device can be passed in because the screen's size must be known before the app starts.
    // The device endpoints are scripted ahead of the scene, since a login uses them as soon as it
    // is accepted; an empty list makes it create a device.
    explicit LoginScreen(platform::SystemInfo info = platform::describeDevice(platform::DeviceKind::android))
        : ApiTest(std::move(info))
    {
        backend.query("Device").answer(Json::array());
        backend.create("Device").answer({{"objectId", "D1"}});
        standIn("start_section");
        openFrom("start_search_type", "login");
    }

    // Types capitals, a Polish letter and outer spaces on purpose: the username is sent in lower
    // case, the password exactly as typed.
    void send()
    {
        phone.type("email", "ŻANETA@Example.com");
        phone.type("hasło", " Tajne 1 ");
        phone.tap("Zaloguj się");
        phone.waitUntil("the request", [this] { return login.count() > 0; });
    }

    Endpoint login = backend.post("login");
};

TEST_F(LoginScreen, StartsTheRoadAnewAtTheSections)
{
    send();
    EXPECT_EQ(login.lastBody()["username"], "żaneta@example.com");
    EXPECT_EQ(login.lastBody()["password"], " Tajne 1 ");
    EXPECT_TRUE(showsLoader());

    login.release(customer("U1"));
    expectScene("start_section");
    // The history must hold just this scene, so the back key cannot return to the login.
    EXPECT_THAT(app().history(), ElementsAre("start_section"));
    EXPECT_EQ(backend.query("PromoCodeRedeemed").count(), 1);
}

TEST_F(LoginScreen, LeadsOnEvenWhenTheAnswerComesOnTheWayBack)
{
    send();
    phone.pressBack();
    // 50 ms is enough for the previous scene to be current while the answer is still due. An
    // accepted login must lead on from there too, and take its loader away.
    device.advance(50ms);
    ASSERT_EQ(currentScene(), "start_search_type");

    login.release(customer("U1"));
    expectScene("start_section");
    EXPECT_THAT(app().history(), ElementsAre("start_section"));
    EXPECT_FALSE(showsLoader());
}

TEST_F(LoginScreen, IgnoresASecondTouchWhileTheLoginRuns)
{
    send();
    phone.tap("Zaloguj się");
    device.advance(100ms);
    EXPECT_EQ(login.count(), 1);

    login.release(customer("U1"));
    expectScene("start_section");
    // A second login run would also show up here as a second device.
    EXPECT_EQ(backend.create("Device").count(), 1);
}

TEST_F(LoginScreen, TakesATouchAgainOnceALoginFailed)
{
    // The refusal stays in force for both taps. The count reaches 2 only if the failure has lifted
    // the block on further touches.
    login.refuse(200);
    send();
    phone.expect("Zły login lub hasło");
    phone.tap("Zaloguj się");
    phone.waitUntil("the second request", [this] { return login.count() == 2; });
}

TEST_F(LoginScreen, KeepsTheFormAfterAWrongPassword)
{
    login.refuse(101);
    send();
    phone.expect("Zły login lub hasło");
    phone.expect("ŻANETA@Example.com");
    EXPECT_FALSE(showsLoader());
}

TEST_F(LoginScreen, KeepsTheEmailOnTheWayBackFromThePasswordReset)
{
    phone.type("email", "ola@example.com");
    phone.type("hasło", "sekret12");
    // Eight dots, one for each character of "sekret12".
    const std::string typedPassword = "••••••••";
    EXPECT_TRUE(phone.shows(typedPassword));
    phone.tap("Nie pamiętasz hasła?");
    expectScene("password_reset");
    phone.pressBack();
    expectScene("login");
    EXPECT_TRUE(phone.shows("ola@example.com"));
    EXPECT_FALSE(phone.shows(typedPassword)) << "The password is typed again.";

    // Leaving the login for the scene before it ends the email's life, unlike the trip to the
    // password reset.
    phone.pressBack();
    expectScene("start_search_type");
    app().goTo("login");
    expectScene("login");
    EXPECT_FALSE(phone.shows("ola@example.com"));
}

// The email is kept for the return from the password reset. Here that return never happens,
// because the pending login is accepted meanwhile, so the kept email must be dropped and not turn
// up in a later form.
TEST_F(LoginScreen, ALoginThatLeadsOnFromThePasswordResetLeavesNoEmailForTheNextLoginScreen)
{
    send();
    phone.tap("Nie pamiętasz hasła?");
    expectScene("password_reset");
    login.release(customer("U1"));
    expectScene("start_section");

    app().goTo("login");
    expectScene("login");
    EXPECT_FALSE(phone.shows("ŻANETA@Example.com"));
}

// A login can fail in its own request or in the device list that follows it. Each case must end
// with its text, no loader and the login scene, and a specific text must not be joined by the
// general toast.
TEST_F(LoginScreen, AFailureIsToldOnceWhoeverTellsIt)
{
    struct Case {
        std::string failure;
        std::function<void()> script;
        std::string text;
    };
    const Endpoint devices = backend.query("Device");
    const std::vector<Case> cases{
        {"no device list", [&] { devices.failTransport(); }, failureToast()},
        {"device list refused", [&] { devices.refuse(101); }, failureToast()},
        {"device list without a session", [&] { devices.refuse(202); }, failureToast()},
        {"device list forbidden", [&] { devices.refuse(107); }, "Niedozwolone zapytanie"},
        {"wrong password", [this] { login.refuse(101); }, "Zły login lub hasło"},
        {"no answer", [this] { login.failTransport(); }, "Problem z internetem"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.failure);
        // Sets the login back to success before the case's script runs, since two of the cases
        // overwrite it.
        login.answer(customer("U1"));
        each.script();
        send();
        phone.expect(each.text);
        if (each.text != failureToast()) {
            EXPECT_THAT(phone.texts(), testing::Not(testing::Contains(testing::HasSubstr(failureToast()))));
        }
        EXPECT_FALSE(showsLoader());
        EXPECT_EQ(currentScene(), "login");
        // Lets the message disappear, so the next round cannot find this round's text. The device
        // list is then restored, as four cases change it.
        phone.wait(5s);
        devices.answer(Json::array());
    }
}

/// The parameter is the screen's height in design units.
class LoginKeyboard : public LoginScreen, public testing::WithParamInterface<int> {
protected:
    LoginKeyboard() : LoginScreen(phoneOfHeight(GetParam())) {}

    // Static, because it runs while the arguments for the base class are being made, before the
    // fixture exists.
    static platform::SystemInfo phoneOfHeight(int units)
    {
        constexpr double pixelsPerUnit = 2.63;
        platform::SystemInfo info = platform::describeDevice(platform::DeviceKind::android);
        // Whole pixels: 700 units give 1841, and 699 give 1838.37, rounded to 1838.
        info.pixelHeight = std::round(units * pixelsPerUnit);
        return info;
    }

    // Waits out the movement of the form before measuring. Values grow downwards, so a raised
    // button has a smaller one.
    double buttonHeight()
    {
        device.advance(300ms);
        return phone.find("Zaloguj się")->center().y;
    }
};

TEST_P(LoginKeyboard, RaisesTheFormOnlyOnAShortScreenAndNeverLogsIn)
{
    // Makes sure the computed height really is the wanted number of units, or the limit at 700
    // would not be tested.
    ASSERT_EQ(ui().screen.toPx(GetParam()), ui().screen.contentHeight);
    const double atRest = buttonHeight();
    phone.type("email", "ola@example.com");
    EXPECT_EQ(buttonHeight() < atRest, GetParam() < 700);

    // The first enter moves on to the password, which is why the text can be inserted without a
    // tap. The second one lowers the form again and must not send the login.
    phone.key("enter");
    phone.insertText("secret");
    phone.key("enter");
    EXPECT_EQ(buttonHeight(), atRest);
    EXPECT_EQ(login.count(), 0);

    phone.tap("Zaloguj się");
    device.advance(300ms);
    EXPECT_EQ(login.lastBody()["password"], "secret");
}

// The two heights on either side of the limit: 699 raises the form, 700 does not.
INSTANTIATE_TEST_SUITE_P(Heights, LoginKeyboard, testing::Values(699, 700));

// The address is judged before the password: "ola" with "short" fails both and reports the
// address. An "@" is enough for an address. Seven plain characters are too few and eight suffice;
// "123456ż" passes with eight bytes in UTF-8.
TEST(CredentialRules, NameTheFirstFault)
{
    const std::string address = "nieprawidłowy format adresu email.";
    const std::string length = "hasło musi mieć minimum 8 znaków.";
    const struct {
        const char* username;
        const char* password;
        std::optional<std::string> fault;
    } cases[] = {
        {"ola", "short", address}, {"ola@", "1234567", length}, {"ola@", "12345678", {}}, {"@", "123456ż", {}}};
    for (const auto& [username, password, fault] : cases)
        EXPECT_EQ(findCredentialsFault(username, password), fault) << username << ' ' << password;
}

// Logs in first, because the form replaces the credentials of an existing login.
class RegisterScreen : public ApiTest {
protected:
    RegisterScreen()
    {
        logIn();
        standIn("splash");
        openFrom("my_account", "register");
    }

    // The switch has no text to find it by, so it is hit 40 units from the right edge, level with
    // its label.
    void flipSwitch()
    {
        phone.tapAt({ui().screen.contentWidth - ui().screen.toPx(40), phone.find("Ustawiając")->center().y});
    }

    // Turns the consent on; one more flipSwitch() turns it off again.
    void fillIn(const std::string& email)
    {
        phone.type("email", email);
        phone.type("hasło", " Nowe Hasło ");
        flipSwitch();
    }

    // Does not wait for a request, since some tests expect that none is sent.
    void save()
    {
        phone.tap("Zapisz");
        device.advance(300ms);
    }

    Endpoint registration = backend.function("setUsernameAndPassword");
};

TEST_F(RegisterScreen, SendsTheAcceptedTermsAndRestartsWithTheNewLogin)
{
    fillIn("Żaneta @Example.com ");
    save();
    const Json sent = registration.lastBody();
    // Spaces are removed from the username, even inside it, while the password keeps its own.
    EXPECT_EQ(sent["username"], "żaneta@example.com");
    EXPECT_EQ(sent["agreements"][0]["tag"], "regulation");
    EXPECT_EQ(sent["agreements"][0]["isAccepted"], true);
    // While the request is pending the back key must not leave the form, or the new login could
    // take effect behind another scene.
    phone.pressBack();
    EXPECT_EQ(currentScene(), "register");

    registration.release({{"status", 200}});
    expectScene("splash");
    phone.expect("login i hasło zostało zmienione.");
    EXPECT_THAT(app().history(), ElementsAre("splash"));
    EXPECT_EQ(savedLogin(app().save_data)->username, "żaneta@example.com");
    EXPECT_EQ(savedLogin(app().save_data)->password, " Nowe Hasło ");
    // The session of the old login is given up, so the restart at splash signs in with the saved
    // new one.
    EXPECT_FALSE(app().backend.hasSessionToken());
}

TEST_F(RegisterScreen, AFailureLeavesTheLoginAndTheConsentAsTheyWere)
{
    registration.refuse(202);
    fillIn("taken@example.com");
    save();
    phone.expect("Rejestracja nie powiodła się");
    EXPECT_FALSE(showsLoader());
    EXPECT_FALSE(app().agreements.getTempAgreementState(Agreement::regulation_and_privacy_policy));
    EXPECT_EQ(savedLogin(app().save_data)->password, password);

    // Saves again without touching the form: the second request shows that the entries and the
    // switch are still as the user left them.
    save();
    EXPECT_EQ(registration.count(), 2);
}

TEST_F(RegisterScreen, SendsNothingWithoutTheConsentOrAnAddress)
{
    fillIn("ola");
    flipSwitch();
    // A tap on the label opens the policy and does not turn the switch.
    phone.tap("Ustawiając");
    EXPECT_THAT(device.system().openedUrls, ElementsAre(settings.privacy_policy_url));
    save();
    // Without consent the address is not even judged. With it, "ola" is rejected before anything
    // is sent.
    EXPECT_FALSE(phone.shows("nieprawidłowy format"));

    flipSwitch();
    save();
    phone.expect("nieprawidłowy format adresu email.");
    EXPECT_EQ(registration.count(), 0);
}

} // namespace
} // namespace fuvo
