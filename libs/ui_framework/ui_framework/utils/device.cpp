/*
 * Collects facts about the device and sorts it by system and by form. The constructor copies the
 * plain values first, because the one classification it then runs reads the model and the
 * resolution from them. Scaling and orientation are worked out on each call instead.
 */
#include "ui_framework/utils/device.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/display/stage.h"
#include "platform/platform.h"
#include "platform/services/system_info.h"
#include "ui_framework/utils/printer.h"

namespace ui_framework {
namespace {

constexpr int largestPhoneInches = 6;
constexpr int iPhoneInches = 4;
constexpr int iPadInches = 10;

double densityFactor(std::string_view densityName)
{
    constexpr std::pair<std::string_view, double> factors[] = {
        {"ldpi", 0.75}, {"mdpi", 1}, {"hdpi", 1.5}, {"xhdpi", 2}, {"xxhdpi", 3}, {"xxxhdpi", 4},
    };
    for (const auto& [name, factor] : factors) {
        if (name == densityName)
            return factor;
    }
    // A missing or unlisted density name counts as xhdpi.
    return 2;
}

} // namespace

Device::Device(platform::Platform& platform, const Printer& print)
    : deviceId(platform.info.deviceId),
      platformVersion(platform.info.platformVersion),
      deviceModel(platform.info.model),
      whatLanguage(platform.info.language),
      appVersion(platform.info.appVersion),
      architecture(platform.info.architecture),
      resolutionWidth(platform.info.pixelWidth),
      resolutionHeight(platform.info.pixelHeight),
      platform_(platform),
      print_(print)
{
    // The simulator is checked first, so the system it reports is not looked at. What is neither
    // Windows nor Android is taken for iOS.
    if (platform.info.environment == platform::Environment::simulator)
        classifySimulated();
    else if (platform.info.platform == platform::OperatingSystem::win32)
        isWin = true;
    else if (platform.info.platform == platform::OperatingSystem::android)
        classifyAndroid();
    else
        classifyIos();
}

// Goes by exact model names alone. A model that is not listed becomes an iOS phone, and the screen
// size stays 0.
void Device::classifySimulated()
{
    const auto isOneOf = [this](std::initializer_list<std::string_view> models) {
        return std::ranges::count(models, deviceModel) > 0;
    };
    isSimulator = true;
    appVersion = std::to_string(1);
    isAndroid = isOneOf({"Galaxy Tab", "KFTT", "GT-I9300", "Sensation", "GenericAndroidDevice", "SM-G900S", "AFTV"});
    isIos = !isAndroid;
    isTv = deviceModel == "AFTV";
    isTablet = isOneOf({"Galaxy Tab", "KFTT", "iPad"});
    isPhone = !isTv && !isTablet;
}

void Device::classifyAndroid()
{
    isAndroid = true;
    // A screen of 1080 by 1920 at 420 dpi measures about 5.2 inches, stored as 5. Because of the
    // rounding, 6.4 inches still makes a phone and 6.5 a tablet. With no dpi the size stays 0,
    // which also makes a phone.
    if (const double dpi = platform_.info.approximateDpi.value_or(0); dpi > 0)
        screenSize = static_cast<int>(platform::roundHalfUp(std::hypot(resolutionWidth, resolutionHeight) / dpi));
    isTablet = screenSize > largestPhoneInches;
    isPhone = !isTablet;
}

// The sizes are nominal, not measured. Android's flag is left as it is.
void Device::classifyIos()
{
    isIos = true;
    isTablet = deviceModel.starts_with("iPad");
    isPhone = !isTablet;
    screenSize = isTablet ? iPadInches : iPhoneInches;
}

double Device::toPoints(double value) const
{
    // The result is a whole number: 5 at ldpi is 3.75 and becomes 4, and 10 at hdpi becomes 15.
    const double points = platform::roundHalfUp(value * densityFactor(platform_.info.densityName.value_or("")));
    print_(std::to_string(std::lround(points)));
    return points;
}

Orientation Device::getOrientation() const
{
    // A square stage counts as portrait.
    return platform_.stage.width() > platform_.stage.height() ? Orientation::landscape : Orientation::portrait;
}

} // namespace ui_framework
