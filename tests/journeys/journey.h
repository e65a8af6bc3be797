#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "app/data/records/order.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scratch_directory.h"
#include "tests/journeys/local_backend.h"
#include "tools/drive/driven_app.h"

namespace fuvo {

/// A customer with a new phone, using the real app against the local backend over real HTTP. The app's waits pass ten
/// times as fast while it expects no answer. An unhandled error fails the test.
class Journey : public testing::Test {
protected:
    explicit Journey(LocalBackend::Instance instance = LocalBackend::Instance::shared) : backend(instance) {}

    /// Starts the app, first quitting it if it runs. Its files, password and device id stay from launch to launch.
    void launch();
    void quit();

    /// Removes the app's files, but not what the phone itself keeps: the device id and the credentials.
    void uninstall();

    [[nodiscard]] platform::Driver& phone() { return host().driver(); }
    [[nodiscard]] platform::HeadlessHost& host() { return host_.value(); }
    [[nodiscard]] App& app() { return app_.value().app(); }
    void expectScene(std::string_view name) { app_.value().expectScene(name); }

    /// Waits until no request of the app is in flight.
    void settle();

    /// Waits for the section screen and taps a section.
    void chooseSection(std::string_view section);

    /// Launches, taps START and the section, and waits on the address screen with a new device account.
    void startAsNewCustomer(std::string_view section = "Wszystko");

    /// On the address screen: types an address that the search has one answer for, accepts the terms where they are
    /// asked for, and saves.
    void enterAddress(std::string_view city = "Kraków", std::string_view street = "Długa",
                      std::string_view building = "5");

    /// The whole first start: a new customer at Długa 5 in Kraków, on the section's loaded feed.
    void arriveOnFeed(std::string_view section = "Wszystko");

    /// A later start of a customer who has an address, up to the section's loaded feed.
    void returnToFeed(std::string_view section = "Wszystko");

    /// From the section screen to the section's loaded feed.
    void goOnToFeed(std::string_view section = "Wszystko");

    void flipSwitchOf(std::string_view row);

    /// From the feed to the account menu.
    void openAccount();

    /// From the feed to the feed, with the account's password `accountPassword`.
    void registerAs(std::string_view email);

    /// From the feed to the welcome screen.
    void logOut();

    static constexpr auto accountPassword = "Tajne-Haslo-7";

    /// Orders two plates of spaghetti for 62 zł, to collect and pay in cash, without going through the screens.
    PlacedOrder placeOrder(const std::string& promoCodeId = {});

    /// The id of the user who is logged in.
    [[nodiscard]] std::string customerId();

    /// A failed journey leaves a screenshot in the working directory.
    void TearDown() override;

    LocalBackend backend;

    /// These four take effect at the next launch.
    Config settings = backend.settings();
    platform::DeviceKind device = platform::DeviceKind::android;
    platform::Environment environment = platform::Environment::device;
    std::optional<std::string> timeZone; ///< The phone's; the machine's own when left out.
    /// The crash reporter keeps the app running after an error, so a journey fails on one unless it sets this.
    bool expectsCrash = false;

    /// Where the phone keeps all the app's files.
    [[nodiscard]] std::string dataDirectory() const { return data_.path(); }

private:
    platform::ScratchDirectory data_;
    platform::MemoryCredentials credentials_;
    platform::Lifetime lifetime_;
    std::optional<platform::HeadlessHost> host_;
    std::optional<DrivenApp> app_;
};

} // namespace fuvo
