/*
 * Walks through what a start of the app can meet: a new install, a known customer, a reinstall, a
 * city in place of an address, an ended session, maintenance and a newer version. The journeys
 * compare what the screens show with the app's own state and the backend's records. The last one
 * rewrites the backend's configuration, so its fixture asks for a backend of its own.
 */
#include "app/app.h"
#include "tests/journeys/journey.h"

namespace fuvo {
namespace {

using nlohmann::json;
using testing::ElementsAre;

struct JourneyOnItsOwnBackend : Journey {
    JourneyOnItsOwnBackend() : Journey(LocalBackend::Instance::own) {}

    // Parameters that are not named keep their values: the journey below turns maintenance off
    // alone and still meets the version demanded before.
    void configure(const json& params) { backend.call("PUT", "/config", {{"params", params}}); }

    void demandNewerVersion(bool force)
    {
        // With `force` the customer lands on a scene of its own, which can still be left for the
        // app; without it the welcome scene shows the description and an offer to download.
        configure({{"app_version_user",
                    {{"android", "99.0"}, {"ios", "99.0"}, {"force", force}, {"description", "Szybsze płatności"}}}});
    }
};

TEST_F(Journey, AFirstStartLeadsToAFeedAndASecondLogsInAgain)
{
    arriveOnFeed("Restauracje");
    phone().scrollTo("Pizzeria Bella Wisła");
    EXPECT_THAT(app().history(), ElementsAre("category"));
    EXPECT_TRUE(app().agreements.getAgreementState(Agreement::regulation_and_privacy_policy));
    const std::string customer = customerId();
    EXPECT_EQ(backend.get("_User", customer)["temporaryUsername"], true);

    returnToFeed("Restauracje");
    phone().scrollTo("Pizzeria Bella Wisła");
    EXPECT_EQ(customerId(), customer);
    EXPECT_EQ(app().temp_data.get(temp::primaryDeliveryAddress).street, "Długa");
    EXPECT_TRUE(app().agreements.getAgreementState(Agreement::regulation_and_privacy_policy));

    const json devices = backend.find("Device", {{"userObjectId", customer}});
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0]["oneSignalPushId"], app().temp_data.get(temp::oneSignalPushId));
}

TEST_F(Journey, AReinstallFindsTheDeviceAccountAgain)
{
    device = platform::DeviceKind::iphone;
    arriveOnFeed();
    const std::string customer = customerId();

    uninstall();
    startAsNewCustomer();
    EXPECT_EQ(customerId(), customer);
    phone().expect("Długa");
    phone().expectNo("akceptuje regulamin");
}

TEST_F(Journey, ACityStandsInForAnAddress)
{
    startAsNewCustomer("Restauracje");
    phone().tap("wybierz miasto");
    phone().tap("Kraków");
    expectScene("category");
    phone().scrollTo("Pizzeria Bella Wisła");
}

TEST_F(Journey, ASessionThatExpiresDuringALoadIsRenewedOnTheSplashScreen)
{
    arriveOnFeed();
    launch();
    expectScene("start_section");
    settle();
    // The sessions are deleted behind the app's back once its start has settled, so the next load
    // is the one that finds them gone.
    const json user{{"__type", "Pointer"}, {"className", "_User"}, {"objectId", customerId()}};
    for (const json& session : backend.find("_Session", {{"user", user}}))
        backend.call("DELETE", "/classes/_Session/" + session["objectId"].get<std::string>());

    phone().tap("Restauracje");
    expectScene("splash");
    EXPECT_THAT(app().history(), ElementsAre("splash"));
    expectScene("start_section");
    // The first choice of a section is not carried through the renewal, so it is made again.
    phone().tap("Restauracje");
    expectScene("category");
    phone().scrollTo("Pizzeria Bella Wisła");
}

TEST_F(JourneyOnItsOwnBackend, MaintenanceAndUpdatesMeetTheCustomerAtTheStart)
{
    configure({{"maintenance", true}, {"maintenance_info", "Wracamy o 14:00"}});
    demandNewerVersion(true);
    launch();
    expectScene("maintenance");
    phone().expect("Wracamy o 14:00");

    configure({{"maintenance", false}});
    phone().tap("spróbuj ponownie");
    expectScene("force_update");
    phone().expect("Szybsze płatności");
    phone().tap("przejdź do aplikacji");
    expectScene("start_search_type");

    demandNewerVersion(false);
    launch();
    expectScene("start_search_type");
    phone().expect("Szybsze płatności");
    phone().expect("Pobierz");
}

} // namespace
} // namespace fuvo
