#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"
#include "platform/services/system.h"

namespace platform {

/// The phone's system services on a desktop. Its popups are system alerts in the phone's own screen.
class DesktopSystem final : public System {
public:
    /// What differs between a host with a window and one without.
    struct Hooks {
        std::function<bool(const std::string& url)> openUrl;
        std::function<void()> quit;
    };

    DesktopSystem(const SystemInfo& info, EventLoop& loop, SystemUi& systemUi, Hooks hooks);

    bool openUrl(const std::string& url) override;
    void showStorePage(const StoreListing& listing) override;
    void showRatingPopup(const StoreListing& listing) override;
    void requestCallPermission(const PermissionRationale& rationale, Owner owner,
                               std::function<void(bool isGranted)> onAnswer) override;
    void log(std::string_view line) override;
    void quit() override { hooks_.quit(); }

    // A desktop's screen saver is its user's affair, and it has no home indicator.
    void setIdleTimer(bool) override {}
    void setHomeIndicatorAutoHidden(bool) override {}

private:
    void ask(std::string title, std::string message, std::string no, std::string yes,
             std::function<void(bool isYes)> onAnswer);
    [[nodiscard]] std::function<void(bool)> storeOpener(const StoreListing& listing);

    bool isIos_;
    bool mayCall_;
    EventLoop& loop_;
    SystemUi& systemUi_;
    Hooks hooks_;
    Lifetime lifetime_;
};

} // namespace platform
