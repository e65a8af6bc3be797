/*
 * Launches the app, uninstalls it and launches it again, checking that the device id survives and
 * that the backend still has stores.
 */
#include "platform/services/system_info.h"
#include "tests/journeys/journey.h"

namespace fuvo {
namespace {

TEST_F(Journey, ThePhoneStaysTheSameThroughAReinstall)
{
    launch();
    settle();
    const std::string deviceId = host().platform().info.deviceId;

    uninstall();
    launch();
    settle();
    EXPECT_EQ(host().platform().info.deviceId, deviceId);
    EXPECT_FALSE(backend.find("Store", nlohmann::json::object()).empty());
}

} // namespace
} // namespace fuvo
