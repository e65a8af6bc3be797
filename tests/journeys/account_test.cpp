/*
 * Plays the life of an account through the app's screens: registering, logging in and out, a wrong
 * and a forgotten password, and a consent withdrawn. The tests act by taps and typing, then
 * compare what the screen shows with the backend's records and the app's saved data. The fixture
 * derives one address from the saved device id, so a registration and a later login in the same
 * test mean the same account as long as that id stays.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/app.h"
#include "app/data/glyphs.h"
#include "app_framework/data/json_files.h"
#include "platform/core/event_loop.h"
#include "platform/services/system_info.h"
#include "tests/journeys/journey.h"
#include "ui_framework/ui.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AccountJourney : public Journey {
protected:
    static constexpr auto password = accountPassword;
    static constexpr auto welcome = "start_search_type";

    /// No other journey has it.
    [[nodiscard]] std::string email() { return "ola." + app().save_data.get(saved::deviceId) + "@example.com"; }

    void registerAccount() { registerAs(email()); }

    void openLogin()
    {
        phone().tap("Zaloguj się");
        expectScene("login");
    }

    // The same words name the way to the form and the button that sends it, so they are tapped
    // once on each screen.
    void logIn(std::string_view typedPassword)
    {
        openLogin();
        phone().type("email", email());
        phone().type("hasło", typedPassword);
        phone().tap("Zaloguj się");
    }
};

TEST_F(AccountJourney, AnAccountOutlastsARestartAndALogout)
{
    arriveOnFeed();
    const std::string customer = customerId();
    registerAccount();
    const auto user = backend.get("_User", customer);
    // The user from before the registration becomes the account: the record is looked up by the
    // old id and must now carry the address as its username.
    EXPECT_EQ(user["username"], email());
    EXPECT_EQ(user["temporaryUsername"], false);

    returnToFeed();
    EXPECT_EQ(customerId(), customer);

    logOut();
    // Starts the app again after the logout, so that a login still kept in its files would show
    // here.
    launch();
    expectScene(welcome);
    logIn(password);
    goOnToFeed();
    EXPECT_EQ(customerId(), customer);
    phone().expect("Długa 5");
}

TEST_F(AccountJourney, AWrongPasswordKeepsTheCustomerWhoIsLoggedIn)
{
    arriveOnFeed();
    const std::string customer = customerId();
    openAccount();
    logIn("not the password");
    phone().expect("Zły login lub hasło");

    returnToFeed();
    EXPECT_EQ(customerId(), customer);
}

TEST_F(AccountJourney, TheNextCustomerSeesNothingOfTheFirst)
{
    arriveOnFeed();
    const std::string first = customerId();
    // Written to the backend behind the app's back; the scroll to the favorites below shows that
    // the app has picked it up.
    backend.update("_User", first, {{"favoriteStore", {{{"objectId", "pizzeria"}, {"name", "Pizzeria Bella Wisła"}}}}});
    registerAccount();
    const std::string favorites = app().strings.getKey("category_favorite");
    phone().scrollTo(favorites);
    app().services.loyalty_card.getCard(app().lifetime, {});
    settle();
    const std::string firstCard = app().save_data.get(saved::fuvoLoyaltyCardObjectId);
    // Without a card of the first customer, the comparison with the second one's card below would
    // prove nothing.
    ASSERT_THAT(firstCard, Not(IsEmpty()));
    logOut();

    phone().tap("START");
    chooseSection("Wszystko");
    expectScene("my_location");
    EXPECT_NE(customerId(), first);
    EXPECT_FALSE(phone().shows("Długa"));
    EXPECT_FALSE(phone().shows("historia twoich adresów"));
    EXPECT_TRUE(phone().shows("akceptuje regulamin"));

    enterAddress("Kraków", "Bronowicka", "80");
    expectScene("category");
    settle();
    EXPECT_THAT(app().temp_data.get(temp::favoriteStore), IsEmpty());
    EXPECT_NE(app().save_data.get(saved::fuvoLoyaltyCardObjectId), firstCard);
    openAccount();
    phone().expect("Rejestracja");
    EXPECT_FALSE(phone().shows("ola."));

    // Logging in as someone else, with no logout before it, changes the customer just as fully.
    logIn(password);
    goOnToFeed();
    phone().expect("Długa 5");
    // The address typed on this phone a moment ago must not follow into the account that has just
    // logged in.
    EXPECT_EQ(app().services.user_preferences.countAddresses(), 0);
    phone().scrollTo(favorites);
}

TEST_F(AccountJourney, WithdrawingTheTermsErasesTheCustomersData)
{
    arriveOnFeed();
    const std::string customer = customerId();
    ASSERT_TRUE(backend.get("_User", customer).contains("address"));
    openAccount();
    phone().tap("Ustawienia konta");
    expectScene("my_account_settings");

    flipSwitchOf("Zgoda na marketing");
    phone().expect("Zgody zaktualizowane");
    // Throws when the customer has no device record, which fails the test just as a wrong value
    // does.
    EXPECT_EQ(backend.find("Device", {{"userObjectId", customer}}).at(0)["marketingAgreement"], true);

    flipSwitchOf("akceptuje regulamin");
    phone().answerAlert("tak odznacz");
    expectScene(welcome);
    EXPECT_FALSE(backend.get("_User", customer).contains("address"));

    phone().tap("START");
    chooseSection("Wszystko");
    expectScene("my_location");
    EXPECT_FALSE(phone().shows("Długa"));
    EXPECT_TRUE(phone().shows("akceptuje regulamin"));
}

TEST_F(AccountJourney, AForgottenPasswordBringsAMail)
{
    arriveOnFeed();
    registerAccount();
    logOut();
    openLogin();
    phone().tap("Nie pamiętasz hasła?");
    expectScene("password_reset");
    phone().type("email", email());
    phone().tap("przypomnij");
    expectScene("login");

    // The mail may come later than the login scene, so it is waited for; the matcher then demands
    // exactly one.
    phone().waitUntil("the mail", [this] { return !backend.mailsTo(email()).empty(); });
    EXPECT_THAT(backend.mailsTo(email()), ElementsAre(HasSubstr("request_password_reset")));
}

/// Takes what the app logs while it lives.
class CapturedLog {
public:
    ~CapturedLog() { std::clog.rdbuf(original_); }

    [[nodiscard]] std::string text() const { return lines_.str(); }

private:
    // Must be declared before original_, whose initializer already hands this buffer to the
    // stream.
    std::stringbuf lines_;
    // The call puts the new buffer in place and returns the old one, which the destructor gives
    // back before lines_ is gone.
    std::streambuf* original_ = std::clog.rdbuf(&lines_);
};

TEST_F(AccountJourney, NoFileLogLineOrCrashReportHoldsThePassword)
{
    const CapturedLog log;
    settings.debug = true;
    arriveOnFeed();
    app().api.is_debug = true;
    registerAccount();
    logOut();
    logIn(password);
    goOnToFeed();

    // Shows that the account calls do reach the log, as an empty one would pass the next check by
    // itself.
    EXPECT_THAT(log.text(), HasSubstr("setUsernameAndPassword"));
    EXPECT_THAT(log.text(), Not(HasSubstr(password)));
    for (const auto& file : std::filesystem::recursive_directory_iterator{dataDirectory()}) {
        std::ostringstream content;
        // A directory leaves the content empty and so passes the check.
        if (file.is_regular_file())
            content << std::ifstream{file.path()}.rdbuf();
        EXPECT_EQ(content.view().find(password), std::string_view::npos) << file.path();
    }
    // This one is scrambled, so its bytes prove nothing.
    const std::string savedSettings = app().files.loadFileAsTable("settings", true).value().dump();
    // Finding the address shows that the table was really read and unscrambled, without which a
    // missing password would mean nothing.
    EXPECT_THAT(savedSettings, HasSubstr(email()));
    EXPECT_THAT(savedSettings, Not(HasSubstr(password)));

    expectsCrash = true;
    // Thrown from the event loop, where a mistake in the app's own callbacks would surface. Thrown
    // in the test body, it would just end the test.
    app().platform.loop.after(0ms, app().lifetime, [] { throw std::logic_error("a mistake of ours"); });
    phone().expect("Wystąpił nieoczekiwany błąd");
    const auto reports = backend.find("CrashLog", {{"custom_data", "customer " + customerId()}});
    // Ends the test unless there is exactly one report, as the lines below index into the list.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(reports[0]["error"].get<std::string>(), HasSubstr("a mistake of ours"));
    EXPECT_THAT(reports[0]["log"].dump(), HasSubstr("goto: login"));
    EXPECT_THAT(reports.dump(), Not(HasSubstr(password)));

    phone().answerAlert("ok");
    EXPECT_TRUE(host().hasQuit());
}

} // namespace
} // namespace fuvo
