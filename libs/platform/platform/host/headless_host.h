#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/driver/driver.h"
#include "platform/host/host_options.h"
#include "platform/platform.h"

namespace platform {

/// The real platform with no display, worked through a driver. Time passes only while the driver waits; an error that
/// nobody handled is thrown from there. Destroy the app before its host.
class HeadlessHost {
public:
    enum class Pace {
        real,
        hurried, ///< Ten times as fast, except while a request is in flight or a web page is open.
    };

    /// `credentials` stand in for the desktop's keychain.
    explicit HeadlessHost(const HostOptions& options, Pace pace = Pace::real, Credentials* credentials = nullptr);
    ~HeadlessHost();

    [[nodiscard]] Platform& platform();
    [[nodiscard]] Driver& driver();

    /// Tells the app of its start or its exit.
    void announce(ApplicationEvent event);

    [[nodiscard]] bool hasQuit() const;
    [[nodiscard]] bool hasRequestsInFlight() const;

    /// Addresses are noted instead of being opened.
    [[nodiscard]] const std::vector<std::string>& openedUrls() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform
