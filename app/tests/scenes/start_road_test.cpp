/*
 * Launches the app against a fake backend and a fake clock and checks which scene a customer lands
 * in. The splash scene reads the remote configuration, may wait for push ids, logs in with a saved
 * login and then picks a scene; the welcome tests carry on by tapping START, and the last tests
 * cover the section list and the refresh scene. The fixture gives the backend friendly answers and
 * leaves the push service unregistered, so a test changes just the answers it is about. A login
 * saved right after launch is in time, because the splash checks begin only once the clock has
 * moved.
 */
#include "app/data/screen_params/start.h"
#include "app/data/screen_params/store.h"
#include "app/misc/saved_login.h"
#include "app/scenes/start_section/section_items.h"
#include "app/tests/support/api_test.h"

namespace fuvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A backend that lets everybody in, and a push service that answers only when the test says so.
class StartRoadTest : public ApiTest {
protected:
    explicit StartRoadTest(platform::DeviceKind kind = platform::DeviceKind::android,
                           platform::Environment environment = platform::Environment::device)
        : ApiTest(kind, environment)
    {
        backend.config().answer();
        backend.function("registerUser").answer();
        login.answer(customer("U1"));
        // No Device record is found, so the app has to create one; the first splash test reads the
        // push token from that request.
        backend.query("Device").answer(Json::array());
        backend.create("Device").answer({{"objectId", "D1"}});
    }

    // Quits first, so that one test can launch several times in a row. The scenes replaced here
    // are mere destinations, while splash, start_search_type and start_section stay real and can
    // be tapped.
    void start()
    {
        quit();
        launch();
        for (const char* scene : {"home", "store", "login", "category", "my_location"})
            standIn(scene);
    }

    // The saved login goes in after the launch because it belongs to the save data of the app now
    // running. The default address has latitude 0, which must count as a known position: it leads
    // to start_section, while an address with just a street leads to start_search_type.
    void startAsReturningCustomer(const Json& address = {{"latitude", 0}, {"longitude", 19.9}})
    {
        login.answer(customer("U1", {{"address", address}}));
        start();
        saveLogin(app().save_data, {"ola@example.com", password});
    }

    // Member initialisers run before the constructor's body, which already uses this endpoint.
    const Endpoint login = backend.post("login");
};

using SplashTest = StartRoadTest;

struct SimulatedIphoneSplashTest : StartRoadTest {
    SimulatedIphoneSplashTest() : StartRoadTest(platform::DeviceKind::iphone, platform::Environment::simulator) {}
};

struct WelcomeTest : StartRoadTest {
    // With the push ids there from the start, the splash scene has nothing to wait for.
    WelcomeTest() { device.push().registerDevice(); }
};

using SectionsTest = TestApp;
using RefreshTest = TestApp;

TEST_F(SplashTest, OpensTheFirstScreenThatFits)
{
    device.push().registerDevice();
    startAsReturningCustomer();
    phone.expect("v. 2.4.8");
    expectScene("start_section");
    EXPECT_EQ(login.lastBody()["password"], password);
    EXPECT_EQ(backend.create("Device").lastBody()["pushToken"], "push-token");

    startAsReturningCustomer({{"street", "Długa"}});
    expectScene("start_search_type");

    // An unreadable configuration does not stop the start, but the same customer now lands on home
    // instead of start_section. The answer stays in force for the multi_location launches below.
    backend.config().failTransport();
    startAsReturningCustomer();
    expectScene("home");

    settings.app.state = AppState::multi_location;
    startAsReturningCustomer();
    expectScene("start_search_type");
    // The preference outlives the relaunch in the next line, which is how the splash scene finds
    // S1 and opens that store directly.
    app().services.user_preferences.set(preferences::default_store_object_id, "S1");
    startAsReturningCustomer();
    expectScene("store");
    EXPECT_EQ(standInParams<StoreParams>().value().store_object_id, "S1");
}

TEST_F(SplashTest, ANameWithoutAPasswordIsNoLogin)
{
    startAsReturningCustomer();
    // Taken away before the clock moves, so the splash scene sees a name alone and sends no login
    // request.
    app().save_data.unset(saved::password);
    expectScene("start_search_type");
    EXPECT_EQ(login.count(), 0u);
}

TEST_F(SimulatedIphoneSplashTest, ComparesItsOwnPlatformsVersionAndAsksForNoPushIds)
{
    device.push().registerDevice();
    const struct {
        const char* remote;
        const char* scene;
    } cases[] = {
        {R"({"maintenance": true, "app_version_user": {"ios": "3", "force": true}})", "maintenance"},
        {R"({"app_version_user": {"ios": "2.4.10", "force": true}})", "force_update"},
        {R"({"app_version_user": {"ios": "2.4.8.0", "android": "3", "force": true}})", "start_section"},
        {R"({"app_version_user": {"android": "3"}})", "start_section"},
    };
    for (const auto& [remote, scene] : cases) {
        SCOPED_TRACE(remote);
        backend.config().answer(Json::parse(remote));
        // The login count below is per case, so requests of the previous pass must not be counted.
        device.http().forgetSent();
        startAsReturningCustomer();
        device.advance(2s);
        EXPECT_EQ(currentScene(), scene);
        EXPECT_EQ(login.count(), currentScene() == "start_section" ? 1u : 0u);
        EXPECT_FALSE(phone.shows("Pobierz") && currentScene() != "force_update");
        EXPECT_FALSE(app().temp_data.has(temp::oneSignalPushId));
    }
}

TEST_F(SplashTest, AnOptionalUpdateCanBeTakenFromTheNextScreen)
{
    device.push().registerDevice();
    // Without the force flag the newer version blocks nothing: the login goes ahead and the offer
    // appears on the scene that follows.
    backend.config().answer({{"app_version_user", {{"android", "3"}, {"description", ""}}}});
    startAsReturningCustomer();
    expectScene("start_section");
    phone.expect("Jest nowa wersja aplikacji.");
    phone.tap("Pobierz");
    EXPECT_EQ(device.system().storePages.at(0).androidAppPackageName, settings.androidAppPackageName);
}

TEST_F(SplashTest, WaitsFiveSecondsForThePushIdsAndLogsInOnce)
{
    // The push service never registers here, so the login goes out between 5.9 and 6.1 seconds
    // after launch: about one second before the checks begin, then five of waiting. Holding the
    // login keeps it under way while the ids arrive late, which must not start a second one.
    startAsReturningCustomer();
    login.hold();
    device.advance(5900ms);
    EXPECT_EQ(login.count(), 0u);
    device.advance(200ms);
    EXPECT_EQ(login.count(), 1u);

    device.push().registerDevice();
    device.advance(10s);
    EXPECT_EQ(login.count(), 1u);
}

TEST_F(SplashTest, WarnsOfRefusedNotificationsAndGoesOn)
{
    // An id without a token stands for refused notifications. The customer is told, the road goes
    // on, and the id is kept all the same.
    device.push().registerDevice({.pushId = "push-id"});
    start();
    phone.expect("Brak zgody na wiadomości PUSH.");
    expectScene("start_search_type");
    EXPECT_EQ(app().temp_data.get(temp::oneSignalPushId), "push-id");
}

TEST_F(SplashTest, ResumesLeaveOneRoad)
{
    startAsReturningCustomer();
    // Each resume starts the road afresh. The first comes at 500ms, before any request; the second
    // comes 1500ms later, when the configuration has been asked for once. The last run asks again,
    // hence two configuration requests but a single login.
    for (const auto stage : {500ms, 1500ms}) {
        device.advance(stage);
        phone.suspend();
        phone.resume();
    }
    device.push().registerDevice();
    device.advance(900ms);
    EXPECT_EQ(login.count(), 0u);
    device.advance(10s);
    EXPECT_EQ(backend.config().count(), 2u);
    EXPECT_EQ(login.count(), 1u);
    EXPECT_EQ(currentScene(), "start_section");
}

TEST_F(SplashTest, NoCheckRunsOnceItIsLeft)
{
    start();
    // At 900ms the checks are still pending; leaving the scene must cancel them, or they would
    // later pull the customer away from the login scene.
    device.advance(900ms);
    app().goTo("login");
    device.advance(10s);
    EXPECT_EQ(backend.config().count(), 0u);
    EXPECT_EQ(currentScene(), "login");
}

TEST_F(SplashTest, AFailedLoginWaitsForAResumeAndAStaleOneAsksAgain)
{
    device.push().registerDevice();
    startAsReturningCustomer();
    // A transport failure keeps the saved login and leaves the splash scene waiting without a
    // loader. After the resume the same login is tried again, and only the refusal deletes it and
    // leads to the login scene.
    login.failTransport();
    EXPECT_TRUE(showsLoader());
    phone.expect(failureToast());
    device.advance(10s);
    EXPECT_FALSE(showsLoader());
    EXPECT_EQ(currentScene(), "splash");

    login.refuse(101);
    phone.suspend();
    phone.resume();
    expectScene("login");
    EXPECT_FALSE(savedLogin(app().save_data));
}

TEST_F(WelcomeTest, StartEntersTheDeviceAccountWithoutGivingItAway)
{
    // Debug output is switched on in both places, so the search of the log lines further down
    // covers it too.
    settings.debug = true;
    backend.function("registerUser").refuse(202);
    start();
    app().api.is_debug = true;
    phone.expect("Masz już konto?");
    phone.tap("START");
    expectScene("start_section");

    const std::string deviceId = app().save_data.get(saved::deviceId);
    EXPECT_EQ(login.lastBody()["username"], deviceId + "@" + settings.device_account_mail_domain);
    EXPECT_EQ(savedLogin(app().save_data).value().password, deviceId);
    EXPECT_THAT(device.system().logLines, Not(Contains(HasSubstr(deviceId))));

    phone.tap("Wszystko");
    expectScene("my_location");
    EXPECT_EQ(standInParams<MyLocationParams>().value().goTo, "category");
}

TEST_F(WelcomeTest, StartNeedsNoRequestAfterTheSplashScreensLogin)
{
    backend.config().failTransport();
    startAsReturningCustomer();
    // Has to follow the helper, which sets a login answer of its own. This customer has no
    // address, so START leads to my_location, and the login made by the splash scene is reused:
    // the count stays at 1.
    login.answer(customer("U1", {{"temporaryUsername", false}}));
    expectScene("start_search_type");
    phone.expectNo("Masz już konto?");
    phone.tap("START");
    expectScene("my_location");
    EXPECT_EQ(standInParams<MyLocationParams>().value().goTo, "home");
    EXPECT_EQ(login.count(), 1u);
}

TEST_F(WelcomeTest, ALoginThatFailedHalfwayIsRepeated)
{
    // The login itself succeeds and is saved, but the Device query after it fails. A saved login
    // alone therefore does not count as logged in, and the second START sends the request again.
    backend.query("Device").failTransport();
    start();
    phone.tap("START");
    phone.expect(failureToast());
    ASSERT_TRUE(savedLogin(app().save_data));

    backend.query("Device").answer(Json::array());
    phone.tap("START");
    expectScene("start_section");
    EXPECT_EQ(login.count(), 2u);
}

TEST_F(WelcomeTest, ARefusedDeviceAccountLeadsToTheLoginScreenUnlocked)
{
    login.refuse(101);
    start();
    phone.tap("START");
    expectScene("login");
    EXPECT_TRUE(app().isInputFree());
}

TEST_F(WelcomeTest, TheBackKeyQuitsAllAlongTheRoad)
{
    for (const char* scene : {"splash", "start_search_type", "start_section"}) {
        openFrom("home", scene);
        phone.pressBack();
        // Reading the flag also resets it, so a quit in one scene cannot pass for a quit in the
        // next. Home lies beneath each scene, yet the back key must not return there.
        EXPECT_TRUE(std::exchange(device.system().hasQuit, false)) << scene;
    }
}

TEST(SectionItemsTest, TheSeasonalSectionsComeFirstWhenTheyAreOn)
{
    const auto activeLabels = [](const SectionsConfig& sections) {
        std::vector<std::string> labels;
        for (const SectionItem& item : sectionItems(sections, "Targi")) {
            if (item.is_active)
                labels.push_back(item.label);
        }
        return labels;
    };
    // A seasonal section needs more than its label or its switch alone: vek has a label but is
    // off, and special is on but has no label, so neither shows. Below, vek is on without a label
    // and takes the fallback "Targi".
    EXPECT_THAT(activeLabels({.special = true, .vek_label = "Expo"}), ElementsAre("Wszystko", "Restauracje"));
    EXPECT_THAT(activeLabels({.special = true, .vek = true, .foodtruck = true, .special_label = "Święta"}),
                ElementsAre("Święta", "Targi", "Wszystko", "Restauracje", "Food Truck"));
}

TEST_F(SectionsTest, OnlyAnActiveSectionSetsTheSearch)
{
    // The configuration must be in place before the scene opens. Catering is off: it can still be
    // tapped, but gives a notice and leaves the search untouched.
    app().temp_data.set(temp::sectionsConfig, {.cake = true});
    standIn("category");
    open("start_section");
    phone.tap("Catering");
    phone.expect("sekcja będzie dostępna wkrótce");
    EXPECT_FALSE(app().temp_data.has(temp::availabilityTag));

    phone.tap("Torty i ciasta");
    expectScene("category");
    EXPECT_EQ(app().temp_data.get(temp::availabilityTag), "cake");
    EXPECT_EQ(app().temp_data.get(temp::storesDistance), 40);
}

TEST_F(RefreshTest, ReturnsAfterASecondWhateverTheBackKeySays)
{
    openFrom("home", "_refresh");
    phone.pressBack();
    // The return is due one second after opening: at 800ms the scene is still there, at 1000ms it
    // has gone, and the back key neither hastens nor cancels it.
    device.advance(800ms);
    EXPECT_EQ(currentScene(), "_refresh");
    device.advance(200ms);
    EXPECT_EQ(currentScene(), "home");
}

} // namespace
} // namespace fuvo
