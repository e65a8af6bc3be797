/*
 * Checks the desktop host without a window: its command line, its device id, its secrets and the
 * services that open addresses or ask the user. Hosts are built on scratch directories, and a
 * second host on the same directory plays the next run of the program.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/host/command_line.h"
#include "platform/host/headless_host.h"
#include "platform/services/credentials.h"
#include "platform/services/system.h"
#include "platform/testing/scratch_directory.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace testing;

TEST(CommandLineOptions, AreReadOrRefusedInOneLine)
{
    const auto parse = [](std::vector<const char*> arguments) { return CommandLine::parse(arguments); };
    const auto options = parse({"--device", "ipad", "--config", "c", "--environment", "simulator", "--data-dir", "d"});
    EXPECT_EQ(options.host.device, DeviceKind::ipad);
    EXPECT_EQ(options.host.environment, Environment::simulator);
    EXPECT_EQ(options.host.dataDirectory, "d");
    EXPECT_EQ(options.configFile, "c");

    for (const std::vector<const char*>& wrong :
         {std::vector{"--device", "watch"}, {"--environment", "x"}, {"--data-dir"}, {"--fast"}})
        EXPECT_THAT([&] { parse(wrong); }, ThrowsMessage<std::runtime_error>(HasSubstr(wrong[0])));
}

TEST(DesktopInstallation, HasADeviceIdForEachDataDirectory)
{
    // The host is gone when the id is returned, so an equal id in a second call must come from the
    // directory.
    const auto idIn = [](const std::string& directory) {
        return HeadlessHost{{.dataDirectory = directory}}.platform().info.deviceId;
    };
    const ScratchDirectory data;
    EXPECT_EQ(idIn(data.path() + "/a"), idIn(data.path() + "/a"));
    EXPECT_NE(idIn(data.path() + "/a"), idIn(data.path() + "/b"));
    // A data directory that cannot be used must stop the host from being built.
    EXPECT_THROW(idIn(data.path() + "/a/device-id/below"), std::runtime_error);
}

TEST(DesktopWithoutKeychain, KeepsASecretForTheRunAndInNoFile)
{
    const ScratchDirectory home;
    const ScratchDirectory data;
    // A secret written to a file in the usual places would now turn up in the empty home
    // directory. The variables must be set before the host is built, and they stay changed for the
    // rest of the process.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        setenv(name, home.path().c_str(), 1);
    // No bus answers at this address, so the host finds no keychain service.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    {
        HeadlessHost host{{.dataDirectory = data.path()}};
        host.platform().credentials.write("password", "tajne");
        EXPECT_EQ(host.platform().credentials.read("password"), "tajne");
    }
    // The first host has ended with its scope, and its secret with it.
    EXPECT_EQ(HeadlessHost{{.dataDirectory = data.path()}}.platform().credentials.read("password"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

TEST(DesktopSystemServices, OpenOnlyKnownKindsOfAddressAndAskInTheScreen)
{
    const ScratchDirectory data;
    HeadlessHost host{{.dataDirectory = data.path()}, HeadlessHost::Pace::hurried};
    System& system = host.platform().system;

    EXPECT_TRUE(system.openUrl("tel:+48123"));
    EXPECT_FALSE(system.openUrl("file:///etc/passwd"));
    EXPECT_FALSE(system.openUrl("--help"));
    system.showStorePage({.androidAppPackageName = "a.b"});
    // The store page opens only after the question on the screen is answered. The two refused
    // addresses must not appear among the opened ones.
    host.driver().answerAlert("Otwórz");
    EXPECT_THAT(host.openedUrls(), ElementsAre("tel:+48123", EndsWith("id=a.b")));

    std::vector<bool> answers;
    const Lifetime lifetime;
    // The empty name is a round without an alert: after the permission was granted, the third
    // request is answered yes without asking.
    for (const char* button : {"Odmów", "Zezwól", ""}) {
        system.requestCallPermission({"Telefon", "Czy wolno dzwonić?"}, lifetime,
                                     [&](bool isGranted) { answers.push_back(isGranted); });
        if (*button)
            host.driver().answerAlert(button);
        // Gives the loop a moment to deliver the answer.
        host.driver().wait(1ms);
    }
    EXPECT_THAT(answers, ElementsAre(false, true, true));
}

} // namespace
} // namespace platform
