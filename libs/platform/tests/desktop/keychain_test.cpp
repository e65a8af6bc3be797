/*
 * Writes, reads and removes a secret through a new Keychain each time, so no answer can come from
 * one object's memory.
 */
#include <gtest/gtest.h>

#include "platform/core/qt_application.h"
#include "platform/host/keychain.h"

namespace platform {
namespace {

TEST(DesktopKeychain, KeepsASecretBetweenRunsForItsOwnInstallation)
{
    startQt(Display::desktop);
    Keychain{"first"}.write("password", "stare");
    // The second write must replace the first.
    Keychain{"first"}.write("password", "żółć 123");

    EXPECT_EQ(Keychain{"first"}.read("password"), "żółć 123");
    EXPECT_EQ(Keychain{"second"}.read("password"), std::nullopt);

    Keychain{"first"}.remove("password");
    EXPECT_EQ(Keychain{"first"}.read("password"), std::nullopt);
}

} // namespace
} // namespace platform
