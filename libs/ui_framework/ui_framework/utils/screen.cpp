/*
 * Derives a scale from the device's density, width and platform, and uses it to turn design units
 * into whole pixels. A reported density takes precedence, then the fixed Windows scale, then the
 * table of Apple models. In automatic mode the scale is left out and units are only rounded.
 */
#include "ui_framework/utils/screen.h"

#include "platform/display/stage.h"
#include "platform/platform.h"
#include "platform/services/system_info.h"
#include "ui_framework/utils/ios_models.h"

namespace ui_framework {
namespace {

using platform::roundHalfUp;
using platform::SystemInfo;

constexpr double baselineDpi = 160;
constexpr double windowsScale = 1.3;
constexpr double narrowScreenWidth = 480;
constexpr double narrowScreenScale = 1.5;
constexpr int gestureBarApiLevel = 29;
constexpr double androidBottomInset = 50;
constexpr double iosBottomInset = 48;

std::optional<double> dpiOf(const SystemInfo& info)
{
    // This tablet reports a density that its screen does not have.
    return info.approximateDpi && info.model == "8070" ? 240 : info.approximateDpi;
}

double densityScale(const SystemInfo& info, double contentWidth)
{
    // Keeps two decimals: 420 dpi gives 262.5, which rounds up to 263 and makes the scale 2.63.
    if (const auto dpi = dpiOf(info))
        return contentWidth <= narrowScreenWidth ? narrowScreenScale : roundHalfUp(*dpi / baselineDpi * 100) * 0.01;
    if (info.platform == platform::OperatingSystem::win32)
        return windowsScale;
    // Keeps one decimal: 462 pixels per inch give 28.875, rounded to 29, so the scale is 2.9.
    return roundHalfUp(findIosModel(info.architecture).pixelsPerInch / baselineDpi * 10) * 0.1;
}

double bottomInsetUnits(const SystemInfo& info)
{
    if (info.apiLevel >= gestureBarApiLevel)
        return androidBottomInset;
    return findIosModel(info.architecture).needsBottomInset ? iosBottomInset : 0;
}

} // namespace

// Members are initialised in the order of their declaration: densityScale reads contentWidth, and
// toPx needs config_ and scale_ before bottomInset_ is computed. The settings are held by pointer
// and must outlive the screen.
Screen::Screen(const platform::Platform& platform, const Config& config)
    : contentWidth(platform.stage.width()),
      contentHeight(platform.stage.height()),
      config_(&config),
      dpi_(dpiOf(platform.info)),
      scale_(densityScale(platform.info, contentWidth)),
      bottomInset_(toPx(bottomInsetUnits(platform.info)))
{
    contentMiddle = contentWidth / 2 / (config.screenScale == ScreenScale::automatic ? 1 : scale_);
}

double Screen::toPx(double units) const
{
    return roundHalfUp(config_->screenScale == ScreenScale::automatic ? units : units * scale_);
}

} // namespace ui_framework
