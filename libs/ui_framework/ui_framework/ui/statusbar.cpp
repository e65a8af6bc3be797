#include "ui_framework/ui/statusbar.h"

#include "platform/display/system_ui.h"
#include "ui_framework/ui.h"

namespace ui_framework {

using namespace platform;

namespace {

struct StatusbarSettings {
    explicit StatusbarSettings(const Theme& theme) : color(theme.config.primaryColor) {}

    Color color;
    Color androidShadowColor = black.withAlpha(0.1);
    StatusbarMode mode = StatusbarMode::standard;
    std::optional<StatusbarMode> appliedMode;
};

StatusbarSettings& settingsOf(Ui& ui)
{
    return ui.require(Widget::statusbar).state<StatusbarSettings>();
}

StatusBarStyle systemStyle(StatusbarMode mode)
{
    if (mode == StatusbarMode::standard)
        return StatusBarStyle::standard;
    return mode == StatusbarMode::lite ? StatusBarStyle::lightContent : StatusBarStyle::darkContent;
}

} // namespace

Statusbar::Statusbar(Placement placement, Ui& ui, const Options& options) : Group(placement)
{
    StatusbarSettings& settings = settingsOf(ui);
    SystemUi& system = ui.platform.systemUi;
    const StatusbarMode mode = options.mode.value_or(settings.mode);
    if (mode != settings.appliedMode) {
        system.setStatusBar(systemStyle(mode));
        settings.appliedMode = mode;
    }

    const auto drawStrip = [&](Color color) -> Rect& {
        return add<Rect>({.width = ui.screen.contentWidth, .height = system.statusBarHeight(), .fill = color});
    };
    if (ui.config.isIos || ui.config.isAndroid)
        background_ = drawStrip(options.color.value_or(settings.color));
    if (!ui.config.isIos && ui.config.isAndroid)
        drawStrip(settings.androidShadowColor);
    setPosition(ui.screen.contentWidth / 2, height() / 2);
}

void StatusbarModule::setMode(StatusbarMode mode)
{
    settingsOf(ui_).mode = mode;
}

void StatusbarModule::setColor(Color color, std::optional<Color> androidShadowColor)
{
    StatusbarSettings& settings = settingsOf(ui_);
    settings.color = color;
    settings.androidShadowColor = androidShadowColor.value_or(settings.androidShadowColor);
}

void StatusbarModule::isVisible(bool isShown)
{
    ui_.platform.systemUi.setStatusBar(isShown ? systemStyle(settingsOf(ui_).mode) : StatusBarStyle::hidden);
}

Statusbar& Ui::newStatusbar(Group& parent, StatusbarOptions options)
{
    return parent.add<Statusbar>(*this, std::move(options));
}

} // namespace ui_framework
