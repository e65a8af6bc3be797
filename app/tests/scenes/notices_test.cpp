/*
 * Checks the two notice scenes a start can stop at: which text they show and what the way back to
 * splash carries with it.
 */
#include "app/data/screen_params/start.h"
#include "app/tests/support/test_app.h"

namespace fuvo {
namespace {

using MaintenanceTest = TestApp;
using ForceUpdateTest = TestApp;

TEST_F(MaintenanceTest, ShowsTheReasonAndLetsTheSplashScreenAskAgain)
{
    openFrom("splash", "maintenance", MaintenanceParams{"Wracamy o 14:00"});
    phone.expect("Przerwa techniczna");
    phone.expect("Wracamy o 14:00");
    phone.tap("spróbuj ponownie");
    expectScene("splash");
    // No parameters are passed, so splash makes its usual check again.
    EXPECT_FALSE(standInParams<SplashParams>());
}

TEST_F(ForceUpdateTest, OffersTheStorePageAndAWayPastTheCheck)
{
    openFrom("splash", "force_update", ForceUpdateParams{{.description = "Nowe płatności"}});
    phone.expect("Nowe płatności");
    phone.tap("Pobierz");
    settle();
    EXPECT_EQ(device.system().storePages.at(0).androidAppPackageName, settings.androidAppPackageName);
    EXPECT_EQ(currentScene(), "force_update");

    phone.tap("przejdź do aplikacji");
    expectScene("splash");
    // Unlike after maintenance, splash is told to skip the check that led here.
    EXPECT_TRUE(standInParams<SplashParams>().value().ignor_config);
}

TEST_F(ForceUpdateTest, HasADescriptionOfItsOwnAndQuitsOnTheBackKey)
{
    // Opened without parameters, so the description is the scene's own.
    open("force_update");
    phone.expect("Jest nowa wersja aplikacji.");
    phone.pressBack();
    EXPECT_TRUE(device.system().hasQuit);
}

} // namespace
} // namespace fuvo
