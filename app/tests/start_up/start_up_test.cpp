/*
 * Checks the way from the configuration file to a running app: the parsing and its errors, the
 * markers that end a payment page, the push client, the crash report, the debug output and the
 * look of new widgets. The configuration tests pass JSON built on the spot to parseConfig. The
 * others run the whole app in TestApp on a scripted device and backend, and change settings, seeds
 * or failures before they launch or first touch `app()`, since the start already depends on them.
 */
#include "app/misc/payment_signal.h"
#include "app/tests/support/test_app.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/loader.h"
#include "ui_framework/ui/navbar.h"
#include "ui_framework/ui/row_options.h"
#include "ui_framework/ui/statusbar.h"

namespace fuvo {
namespace {

using nlohmann::json;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using StartUpTest = TestApp;

// TestApp takes the kind of device in its constructor, so tests on an iPhone need a fixture of
// their own.
struct IosStartUpTest : TestApp {
    IosStartUpTest() : TestApp(platform::DeviceKind::iphone) {}
};

// All three values are given because a host alone does not pass: parseConfig then reports that
// there are no backend settings.
json backendAt(const std::string& host)
{
    return {{"host", host}, {"applicationId", "id"}, {"restApiKey", "key"}};
}

TEST(ConfigTest, ChoosesTheEnvironmentAndKeepsDefaultsForBadValues)
{
    // "debug" and "payment" have the wrong type on purpose. They must not stop the parsing; the
    // text "yes" leaves debug off.
    json file{{"api", backendAt("live")},
              {"order_schedule_today_object_id", "today"},
              {"development", {{"api", backendAt("test")}}},
              {"app", {{"state", "multi_location"}}},
              {"debug", "yes"},
              {"payment", 3}};
    const Config live = parseConfig(file.dump()).config.value();
    EXPECT_EQ(live.api.host, "live");
    EXPECT_EQ(live.app.state, AppState::multi_location);
    EXPECT_FALSE(live.debug);

    // With production off, the backend comes from the "development" section, and the top-level
    // "today" no longer applies.
    file["production"] = false;
    const Config development = parseConfig(file.dump()).config.value();
    EXPECT_EQ(development.api.host, "test");
    EXPECT_EQ(development.order_schedule_today_object_id, "");
    EXPECT_EQ(development.store_time_zone, "Europe/Warsaw");

    // Unlike the backend, the time zone is read from the top level even now, while production is
    // still off.
    file["store_time_zone"] = "Europe/Vilnius";
    EXPECT_EQ(parseConfig(file.dump()).config.value().store_time_zone, "Europe/Vilnius");
}

TEST(ConfigTest, ThePaymentPageEndsByItsOwnMarkersUnlessTheFileNamesOthers)
{
    json file{{"api", backendAt("live")}};
    const Config::Payment defaults = parseConfig(file.dump()).config.value().payment;
    EXPECT_EQ(readPaymentSignal("https://pay.test/fuvo_success", defaults), PaymentSignal::success);
    EXPECT_EQ(readPaymentSignal("https://pay.test/fuvo_error", defaults), PaymentSignal::error);
    EXPECT_EQ(readPaymentSignal("https://pay.test/step?action=Realize", defaults), PaymentSignal::inProgress);
    EXPECT_EQ(defaults.in_progress_wait, 5000ms);

    // Only two of the three markers are named. A named marker replaces its default, so
    // "fuvo_success" now means nothing, while the error marker keeps its default and still works.
    file["payment"] = {{"success_marker", "/paid"}, {"in_progress_marker", "Wait"}, {"in_progress_wait_ms", 800}};
    const Config::Payment named = parseConfig(file.dump()).config.value().payment;
    EXPECT_EQ(readPaymentSignal("https://pay.test/paid", named), PaymentSignal::success);
    EXPECT_EQ(readPaymentSignal("https://pay.test/fuvo_success", named), PaymentSignal::none);
    EXPECT_EQ(readPaymentSignal("https://pay.test/fuvo_error", named), PaymentSignal::error);
    EXPECT_EQ(readPaymentSignal("https://pay.test/Wait", named), PaymentSignal::inProgress);
    EXPECT_EQ(named.in_progress_wait, 800ms);
}

TEST(ConfigTest, SaysWhyTheAppCannotStart)
{
    EXPECT_THAT(parseConfig("{").error, HasSubstr("not a JSON object"));
    EXPECT_THAT(parseConfig(R"({"api": {"host": "live"}})").error, HasSubstr("no backend settings"));
    // The top-level backend does not stand in for a missing development one, so the error names
    // the section that is needed.
    EXPECT_THAT(parseConfig(json{{"production", false}, {"api", backendAt("live")}}.dump()).error,
                HasSubstr("development.api"));
    // An unknown zone is an error and does not fall back to the default, although a value of the
    // wrong type, such as the "debug" above, does.
    EXPECT_THAT(parseConfig(json{{"api", backendAt("live")}, {"store_time_zone", "Europe/Atlantis"}}.dump()).error,
                HasSubstr("store_time_zone"));
    EXPECT_THAT(loadConfig("absent.json").error, HasSubstr("absent.json"));
}

TEST_F(StartUpTest, StartsThePushClientAndShowsTheSplashWithoutATransition)
{
    launch();
    EXPECT_EQ(device.push().settings.value().applicationId, settings.push.applicationId);
    EXPECT_EQ(device.push().settings.value().senderNumber, settings.push.senderNumber);
    EXPECT_EQ(device.push().timesCleared, 1);
    // The match covers the whole log, so going to the splash is the only thing logged during the
    // launch.
    EXPECT_THAT(app().error_logger.logs(), testing::ElementsAre(testing::EndsWith("scene manager | goto: splash")));

    // The input is still locked when the launch returns and free a millisecond later, which leaves
    // no time for a transition.
    EXPECT_FALSE(app().isInputFree());
    device.advance(1ms);
    EXPECT_TRUE(app().isInputFree());
}

TEST_F(StartUpTest, AModuleThatFailsToLoadIsReportedAndEndsTheApp)
{
    // The saved settings are the first of the app's modules to load.
    device.files().throwsOnReading = "settings";
    // Set before the launch, because the failure happens during it.
    expectsCrash = true;
    launch();

    // No answer is scripted for the report, so it waits until the test releases it.
    const Endpoint reports = backend.create("CrashLog");
    ASSERT_EQ(reports.count(), 1u);
    // The `error` field holds JSON as text inside the JSON body, so it is parsed a second time.
    EXPECT_EQ(json::parse(reports.lastBody()["error"].get<std::string>())["errorMessage"], "cannot read settings");
    EXPECT_EQ(reports.lastBody()["custom_data"], "vantu app");
    reports.release();
    EXPECT_THAT(phone.alertTexts(), Contains(HasSubstr("Wystąpił nieoczekiwany błąd")));
    // The app stays up until the user has answered the alert; only then does it quit.
    EXPECT_FALSE(device.system().hasQuit);
    phone.answerAlert("ok");
    EXPECT_TRUE(device.system().hasQuit);
}

TEST_F(StartUpTest, AReleaseBuildIsSilent)
{
    app().print("anything");
    // Leaves time for output that comes late, which the checks below would otherwise miss.
    device.advance(500ms);
    EXPECT_THAT(device.system().logLines, IsEmpty());
    EXPECT_THAT(phone.texts(), IsEmpty());
}

TEST_F(StartUpTest, OtherBuildsSaySoAndLogNoSecrets)
{
    settings.debug = true;
    settings.production = false;
    const std::string deviceId = device.platform().info.deviceId;
    // The key and the device id go into the same call as "sent". Finding "sent" in the log proves
    // that the call was logged at all; without that, the check for secrets would also pass on an
    // empty log.
    app().print({"sent", settings.api.restApiKey, deviceId});
    phone.expect("!!! DEVELOPMENT !!!");
    phone.expect("DEBUG");
    EXPECT_THAT(device.system().logLines, Contains(HasSubstr("dpi 420"))) << "from the toolkit's own start";
    EXPECT_THAT(device.system().logLines, Contains(HasSubstr("sent")));
    EXPECT_THAT(device.system().logLines,
                Not(Contains(AnyOf(HasSubstr(settings.api.restApiKey), HasSubstr(deviceId)))));
}

TEST_F(StartUpTest, ANewLaunchKeepsFilesAndForgetsTheRun)
{
    open("password_reset");
    app().goTo("maintenance");
    // Leaves three kinds of state behind: a file, a cache entry and a remembered value. Only the
    // file may outlive the run.
    app().files.saveTableAsFile({{"kept", true}}, "note", true);
    app().cache.set("key", 1);
    app().remembered<int>() = 1;
    // Quitting straight after goTo also checks that an input lock of the old run does not reach
    // the new one.
    quit();
    device.advance(1s);

    EXPECT_TRUE(app().files.loadFileAsTable("note", true));
    EXPECT_FALSE(app().cache.get<int>("key"));
    // A remembered value that nobody has set in this run starts at zero, not at the 1 of the last
    // run.
    EXPECT_EQ(app().remembered<int>(), 0);
    EXPECT_TRUE(app().isInputFree());
}

TEST_F(StartUpTest, TwoPhonesStartedAtOneMomentMakeDifferentIds)
{
    const platform::Timestamp moment = device.clock().now();
    std::vector<std::string> ids;
    // Each phone's system source gives numbers of its own.
    for (const std::uint64_t source : {1, 2}) {
        // The clock goes back to the same moment for both runs, so ids made from the time alone
        // would be equal. Only the seed differs, and it is set before `app()` is used again.
        device.clock().set(moment);
        device.platform().random.seed(source);
        ids.push_back(app().helper.guidGenerate().value());
        quit();
    }
    EXPECT_NE(ids.front(), ids.back());
}

TEST_F(StartUpTest, WidgetsMadeAfterwardsHaveTheAppsLook)
{
    using namespace ui_framework;
    using platform::Paint;
    Ui& ui = this->ui();
    const platform::Color clear = platform::white.withAlpha(0);
    auto& page = ui.platform.stage.root().add<platform::Group>();

    const Button& back = ui.newButton(page, {.config = {.style = ButtonStyle::back}});
    EXPECT_EQ(back.icon()->text(), "\uF360");
    EXPECT_EQ(back.icon()->fontSize(), ui.screen.toPx(34));
    // Asking for the iOS look gives the toolkit's own icon, so the app's icon and size belong to
    // the default look of this device only.
    const Button& otherLook = ui.newButton(page, {.look = Look::ios, .config = {.style = ButtonStyle::back}});
    EXPECT_EQ(otherLook.icon()->text(), ui.fonts.icon.back);

    const Navbar& bar = ui.newNavbar(page, {});
    EXPECT_EQ(bar.getParams().fillColor, clear);
    EXPECT_EQ(bar.getParams().textColor, ui.colors.accent);
    EXPECT_EQ(bar.getParams().buttonColor, ui.colors.accent);
    EXPECT_EQ(bar.getParams().font, "Quicksand-SemiBold");

    // The cast to a reference throws when the first child is not a text, so a changed loader fails
    // here and not in the checks below.
    const auto& spinner = dynamic_cast<const platform::Text&>(*ui.loader.create(page, {}).children().front());
    EXPECT_EQ(spinner.text(), "\uF29C");
    EXPECT_EQ(spinner.fontSize(), ui.screen.toPx(44));
    EXPECT_EQ(spinner.color(), ui.colors.accent);
    device.advance(250ms);
    // At 360 degrees a second, 250 ms make 90 degrees, and the tolerance of 6 is the turn made in
    // a sixtieth of a second.
    EXPECT_NEAR(spinner.rotation(), 90, 6) << "a turn a second, to within a frame";

    EXPECT_EQ(ui.newStatusbar(page, {}).bg()->fill(), Paint{platform::white.withAlpha(0.8)});
    EXPECT_NE(device.systemUi().statusBarStyle(), platform::StatusBarStyle::darkContent);
    // The clear colour belongs to the iOS look alone, and the next line makes sure that it has not
    // spread to Android.
    EXPECT_EQ(ui.getRowSettings(RowStyle::settingsCategory, Look::ios).config.color, clear);
    EXPECT_NE(ui.getRowSettings(RowStyle::settingsCategory, Look::android).config.color, clear);
}

TEST_F(IosStartUpTest, UsesTheBuildsVersionAndADarkStatusBar)
{
    open("maintenance");
    EXPECT_EQ(app().deviceUtil.appVersion, "2.4.8");
    // The opposite of what the test above expects on the default device, so the dark style depends
    // on the platform.
    EXPECT_EQ(device.systemUi().statusBarStyle(), platform::StatusBarStyle::darkContent);
}

} // namespace
} // namespace fuvo
