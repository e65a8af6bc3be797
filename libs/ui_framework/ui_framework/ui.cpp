/*
 * Builds the toolkit's root, applies the app's options and guards what is usable only after setup.
 * `Ui::init` writes the options into the shared config and then takes a snapshot of colours, fonts
 * and config as the theme. A later call still changes the config and enables more widgets, but
 * leaves that theme as it is.
 */
#include "ui_framework/ui.h"

#include <cmath>
#include <stdexcept>

#include "platform/services/system_info.h"

namespace ui_framework {
namespace {

ThemeColors resolveTheme(const Colors& colors, const InitOptions& options)
{
    // For "blue" and "Dark" this looks up "blueDark" and falls back to plain "blue" when the
    // palette lacks it.
    const auto variant = [&colors](const std::string& name, const char* suffix) {
        const auto color = colors.find(name + suffix);
        return color ? color : colors.find(name);
    };
    return {
        .primary = colors.find(options.primaryColor),
        .primaryLite = variant(options.primaryColor, "Lite"),
        .primaryExtraLite = variant(options.primaryColor, "ExtraLite"),
        .primaryDark = variant(options.primaryColor, "Dark"),
        .secondary = colors.find(options.secondaryColor),
        .secondaryLite = variant(options.secondaryColor, "Lite"),
        .secondaryDark = variant(options.secondaryColor, "Dark"),
        .accent = colors.find(options.accentColor.value_or(options.secondaryColor)),
    };
}

} // namespace

// The members are built in the order of their declaration, and later ones take earlier ones: the
// device needs the printer, the config the device.
Ui::Ui(platform::Platform& phone)
    : platform(phone),
      device(phone, print),
      config(device),
      colors(device.isIos),
      fonts(device.isIos),
      screen(phone, config),
      downloadImage(phone, print),
      helper(phone.stage),
      string_util(config)
{
}

void Ui::init(const InitOptions& options)
{
    config.setOs(options.os);
    config.setScreenScale(options.screenScale);
    config.setThemeColor(resolveTheme(colors, options));
    // Once on, the plugin stays on in later calls; in a browser it is not switched on here.
    config.plugins.utf8 |= options.plugins.utf8 && platform.info.environment != platform::Environment::browser;

    // Widgets add up over calls, but an `informationPopup` enabled without `info` is erased and
    // must be requested again along with it.
    enabled_.insert(options.enable.begin(), options.enable.end());
    if (!isEnabled(Widget::info))
        enabled_.erase(Widget::informationPopup);

    if (isActive())
        return;
    // The screen is rebuilt from the config changed above, and the theme must come last because it
    // copies these values. Filling it also makes `isActive` true.
    fonts = Fonts{device.isIos};
    screen = Screen{platform, config};
    theme_.emplace(platform, colors, fonts, config);

    if (device.isSimulator)
        print(device.deviceModel);
    if (const auto dpi = screen.getDpi())
        print("dpi " + std::to_string(std::lround(*dpi)));
}

Ui& Ui::require(Widget widget)
{
    if (!isEnabled(widget))
        throw std::logic_error("this widget was not enabled in the options of Ui::init");
    return *this;
}

Overlays& Ui::overlayLayer() const
{
    if (!overlays)
        throw std::logic_error("a sheet or popup is made before an overlay layer is attached");
    return *overlays;
}

// `state()` comes through here for a state built from the theme, so asking for one too early
// throws as well.
const Theme& Ui::theme() const
{
    if (!theme_)
        throw std::logic_error("the toolkit is used before Ui::init");
    return *theme_;
}

} // namespace ui_framework
