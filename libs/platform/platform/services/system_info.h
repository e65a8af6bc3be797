#pragma once

#include <optional>
#include <string>

#include "platform/core/geometry.h"

namespace platform {

enum class Environment { device, simulator, browser };
enum class OperatingSystem { android, ios, win32, other };

/// What the system reports about the device and the installed app.
struct SystemInfo {
    Environment environment = Environment::device;
    OperatingSystem platform = OperatingSystem::android;
    std::string platformVersion;
    std::string model;
    std::string architecture; ///< The model identifier on iOS, such as "iPhone13,2".
    std::string deviceId;
    std::optional<std::string> vendorDeviceId; ///< iOS only: the identifier that outlasts a reinstall.
    std::string appVersion;
    std::string language;
    double pixelWidth = 0;
    double pixelHeight = 0;
    double displayScale = 1;                ///< Pixels to a point; it chooses the density of resource pictures.
    std::optional<double> approximateDpi;   ///< Android only, like the next two.
    std::optional<std::string> densityName; ///< "mdpi", "xxhdpi" and so on.
    std::optional<int> apiLevel;
    double statusBarHeight = 0;
    Insets safeAreaInsets;
};

enum class DeviceKind { android, iphone, ipad, tv };

/// The devices that the desktop window and the tests stand in for. The device ids are left for the host to fill in.
[[nodiscard]] SystemInfo describeDevice(DeviceKind kind, Environment environment = Environment::device);

} // namespace platform
