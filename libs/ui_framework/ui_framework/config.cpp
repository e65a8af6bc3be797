/*
 * Fills the settings in steps that each accept absent values, so any subset of options will do.
 * The device facts are the starting point, and a forced look is written back to the same `Device`,
 * which must outlive the config.
 */
#include "ui_framework/config.h"

#include "ui_framework/utils/device.h"

namespace ui_framework {

Config::Config(Device& device) : isAndroid(device.isAndroid), isIos(device.isIos), isTv(device.isTv), device_(&device)
{
}

void Config::setOs(std::optional<Os> os)
{
    // An absent `os` equals none of the looks and so changes nothing; `androidtv` sets the Android
    // and TV flags together.
    isIos |= os == Os::ios;
    isAndroid |= os == Os::android || os == Os::androidtv;
    isTv |= os == Os::androidtv;
    device_->isIos = isIos;
    device_->isAndroid = isAndroid;
    device_->isTv = isTv;
}

void Config::setThemeColor(const ThemeColors& colors)
{
    constexpr auto blue = platform::Color::fromBytes(33, 150, 243);
    primaryColor = colors.primary.value_or(blue);
    primaryExtraLite = colors.primaryExtraLite.value_or(primaryExtraLite);
    primaryColorLite = colors.primaryLite.value_or(primaryColorLite);
    primaryColorDark = colors.primaryDark.value_or(primaryColorDark);
    secondaryColor = colors.secondary.value_or(secondaryColor);
    secondaryColorLite = colors.secondaryLite.value_or(secondaryColorLite);
    secondaryColorDark = colors.secondaryDark.value_or(secondaryColorDark);
    accentColor = colors.accent.value_or(blue);
}

void Config::setScreenScale(std::optional<ScreenScale> mode)
{
    screenScale = mode.value_or(screenScale);
}

} // namespace ui_framework
