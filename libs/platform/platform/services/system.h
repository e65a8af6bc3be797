#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/lifetime.h"

namespace platform {

/// The app as the two app stores know it.
struct StoreListing {
    std::string androidAppPackageName;
    std::string iOSAppId;
};

/// The app's words around a request for a permission: why it asks, and what to say of the system's settings once the
/// system no longer asks.
struct PermissionRationale {
    std::string title;
    std::string description;
    std::string settingsTitle;
    std::string settingsDescription;
};

/// What the app asks of the phone's system, outside its own screen.
class System {
public:
    virtual ~System() = default;

    /// Hands an http, https, mailto or tel address to the system; false when it cannot be opened.
    virtual bool openUrl(const std::string& url) = 0;

    virtual void showStorePage(const StoreListing& listing) = 0;
    virtual void showRatingPopup(const StoreListing& listing) = 0;

    /// Asks for leave to make phone calls. The answer comes later, never inside the call.
    virtual void requestCallPermission(const PermissionRationale& rationale, Owner owner,
                                       std::function<void(bool isGranted)> onAnswer) = 0;

    /// Whether an unused screen may dim and lock.
    virtual void setIdleTimer(bool isOn) = 0;
    virtual void setHomeIndicatorAutoHidden(bool isHidden) = 0;

    virtual void log(std::string_view line) = 0;

    /// Ends the app after the present event.
    virtual void quit() = 0;
};

} // namespace platform
