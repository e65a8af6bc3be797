/*
 * Checks the crash reporter by throwing from an event of the loop and reading what reaches the
 * backend, the phone's alerts and the quit flag. While the reporter runs, the exception becomes a
 * report, then an alert, then the end of the app. Otherwise it comes back out of crash(), which is
 * how the tests tell that no reporter took it.
 */
#include "app/tests/support/api_test.h"

namespace fuvo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class CrashReporter : public ApiTest {
protected:
    using ApiTest::ApiTest;

    void crash()
    {
        expectsCrash = true;
        device.loop().dispatch([] { throw std::runtime_error("boom"); });
    }
};

TEST_F(CrashReporter, ReportsTheFirstErrorThenApologisesAndQuits)
{
    logIn();
    app().error_logger.log("store page", "Pizzeria - S1");
    // An empty text leaves no line: the store page is still the last entry below.
    app().error_logger.log("product page", "");
    crash();
    // The second error sends no report of its own, so the count stays at one.
    crash();

    const Endpoint reports = backend.create("CrashLog");
    ASSERT_EQ(reports.count(), 1u);
    const Json report = reports.lastBody();
    EXPECT_EQ(report["custom_data"], "customer U1");
    EXPECT_EQ(report["appName"], "user");
    EXPECT_EQ(report["app_version"], device.platform().info.appVersion);
    // The error field is a string that itself holds JSON, so it is parsed once more.
    EXPECT_EQ(Json::parse(report["error"].get<std::string>())["errorMessage"], "boom");
    EXPECT_EQ(report["log"].back(), "time: Wed Jun 12 12:00:00 2024 | store page | Pizzeria - S1");
    EXPECT_THAT(report["log"].front().get<std::string>(), HasSubstr(" | scene manager | goto: "));
    EXPECT_EQ(reports.last().headers["X-Parse-Session-Token"], "token-U1");
    EXPECT_THAT(phone.alertTexts(), IsEmpty());

    // Until here the report had no answer and no alert was up. Even a failed delivery brings the
    // alert, and quitting waits for its button.
    device.http().releaseAsTransportFailure("POST", "/classes/CrashLog");
    EXPECT_THAT(phone.alertTexts(), Contains(HasSubstr("Wystąpił nieoczekiwany błąd")));
    EXPECT_FALSE(device.system().hasQuit);
    phone.answerAlert("ok");
    EXPECT_TRUE(device.system().hasQuit);
}

TEST_F(CrashReporter, NeedsAllKeysForABackendOfItsOwn)
{
    ErrorLogger& logger = app().error_logger;
    ErrorLogger::Options options{.cloud_address = "https://crashes.test/", .application_id = "A", .class_name = "Log"};
    logger.stop();
    logger.start(options);
    // With rest_api_key still empty, the start does not take hold and the exception comes through.
    EXPECT_ANY_THROW(crash());

    options.rest_api_key = "K";
    logger.start(options);
    crash();
    EXPECT_EQ(backend.create("Log").last().url, "https://crashes.test/classes/Log");
    EXPECT_EQ(backend.create("Log").lastBody()["custom_data"], "vantu app");
}

struct CrashReporterInSimulator : CrashReporter {
    CrashReporterInSimulator() : CrashReporter(platform::DeviceKind::android, platform::Environment::simulator) {}
};

TEST_F(CrashReporterInSimulator, LeavesErrorsToThePlatform)
{
    app();
    EXPECT_ANY_THROW(crash());
}

} // namespace
} // namespace fuvo
