/*
 * Builds fixed descriptions of sample devices. describeDevice takes the hardware part from the
 * function that hardware picks for the kind, then adds the app version and language, which are the
 * same for every kind. Fields that a device does not name keep the defaults of SystemInfo, so the
 * Apple devices have no dpi, density name or API level.
 */
#include "platform/services/system_info.h"

namespace platform {
namespace {

SystemInfo androidPhone(Environment environment)
{
    // Sizes are in pixels: the status bar of 63 at a scale of 2.625 is 24 points high. The scale
    // and the dpi must agree, as 420 / 160 = 2.625.
    return {.environment = environment,
            .platform = OperatingSystem::android,
            .platformVersion = "13",
            .model = "GenericAndroidDevice",
            .architecture = "ARM64",
            .pixelWidth = 1080,
            .pixelHeight = 2340,
            .displayScale = 2.625,
            .approximateDpi = 420,
            .densityName = "xxhdpi",
            .apiLevel = 33,
            .statusBarHeight = 63,
            .safeAreaInsets = {.top = 63}};
}

SystemInfo iPhone(Environment environment)
{
    // At a scale of 3 the insets of 141 and 102 pixels are 47 and 34 points.
    return {.environment = environment,
            .platform = OperatingSystem::ios,
            .platformVersion = "16.5",
            .model = "iPhone",
            .architecture = "iPhone13,2",
            .pixelWidth = 1170,
            .pixelHeight = 2532,
            .displayScale = 3,
            .statusBarHeight = 141,
            .safeAreaInsets = {.top = 141, .bottom = 102}};
}

SystemInfo iPad(Environment environment)
{
    return {.environment = environment,
            .platform = OperatingSystem::ios,
            .platformVersion = "16.5",
            .model = "iPad",
            .architecture = "iPad6,3",
            .pixelWidth = 1536,
            .pixelHeight = 2048,
            .displayScale = 2,
            .statusBarHeight = 40,
            .safeAreaInsets = {.top = 40}};
}

/// A television is told from a tablet only as a simulated model.
SystemInfo television()
{
    // The environment is fixed here, so describeDevice reports a simulator for a television
    // whatever its caller passes.
    return {.environment = Environment::simulator,
            .platform = OperatingSystem::android,
            .platformVersion = "9",
            .model = "AFTV",
            .architecture = "ARM64",
            .pixelWidth = 1920,
            .pixelHeight = 1080,
            .displayScale = 2,
            .approximateDpi = 320,
            .densityName = "xhdpi",
            .apiLevel = 28};
}

SystemInfo hardware(DeviceKind kind, Environment environment)
{
    switch (kind) {
    case DeviceKind::iphone:
        return iPhone(environment);
    case DeviceKind::ipad:
        return iPad(environment);
    case DeviceKind::tv:
        return television();
    case DeviceKind::android:
        break;
    }
    // Stands after the switch so that every path returns; without a default label, a compiler can
    // warn of a kind that has no case.
    return androidPhone(environment);
}

} // namespace

SystemInfo describeDevice(DeviceKind kind, Environment environment)
{
    SystemInfo info = hardware(kind, environment);
    info.appVersion = FUVO_VERSION;
    info.language = "pl";
    return info;
}

} // namespace platform
