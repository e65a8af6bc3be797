/*
 * Sets the look of the toolkit in two steps. initToolkit runs while the groundwork is built,
 * before there is an app object: it adds the colours, starts the widgets and then changes the font
 * faces. styleWidgets runs once the app object exists and sets widget defaults from those colours,
 * the semi-bold face and the size of the screen. The second step therefore depends on the first.
 */
#include "app/start_up/theme.h"

#include <algorithm>

#include "app/data/glyphs.h"
#include "platform/display/system_ui.h"
#include "platform/platform.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button_options.h"
#include "ui_framework/ui/loader.h"
#include "ui_framework/ui/navbar.h"
#include "ui_framework/ui/progress_bar.h"
#include "ui_framework/ui/row_options.h"
#include "ui_framework/ui/select.h"
#include "ui_framework/ui/statusbar.h"

namespace fuvo {

using platform::Color;

namespace {

void addColors(ui_framework::Ui& ui)
{
    ui.addColor("red", Color::fromBytes(244, 67, 54));
    // Equal channels make this a dark grey, so whatever asks for it by name gets no hue.
    ui.addColor("purple", Color::fromBytes(50, 50, 50));
    ui.addColor("purpleDark", Color::fromBytes(123, 31, 162));
    ui.addColor("tealDark", Color::fromBytes(0, 121, 107));
    ui.addColor("buttonBg", Color::fromBytes(38, 84, 124));
    ui.addColor("green", Color::fromBytes(76, 175, 80));
    ui.addColor("gray", Color::fromBytes(189, 189, 189));
    ui.addColor("theme", Color::fromBytes(239, 81, 34));
    ui.addColor("primary", Color::fromBytes(255, 171, 26));
    ui.addColor("accent", Color::fromBytes(131, 99, 183));
    ui.addColor("grayDarkExtra", Color::fromBytes(102, 102, 102));
}

} // namespace

void initToolkit(ui_framework::Ui& ui)
{
    using enum ui_framework::Widget;

    // ui.init names "accent" as its primary colour, so the colours go in first.
    addColors(ui);
    ui.init({.screenScale = ui_framework::ScreenScale::manual,
             .primaryColor = "accent",
             .secondaryColor = "white",
             .enable = {scrollView, loader, noData, statusbar, row, select, inputPopup, snackBar, alert, info,
                        informationPopup},
             .plugins = {.utf8 = true}});

    // The widgets have taken their fonts by now, so these reach only the app's own texts.
    ui.fonts.light = "Quicksand-Light";
    ui.fonts.bold = "Quicksand-Bold";
    ui.fonts.regular = "Quicksand-Regular";
    // styleWidgets hands this face to the navbar later.
    ui.fonts.semi_bold = "Quicksand-SemiBold";
}

void styleWidgets(ui_framework::Ui& ui)
{
    using namespace ui_framework;
    // White at zero opacity, so that what lies behind the rows and the navbar shows through.
    constexpr Color clear = platform::white.withAlpha(0);

    ui.setRowSettings({.look = Look::ios, .config = {.style = RowStyle::settingsCategory, .color = clear}});
    // Elsewhere the mode stays as the toolkit left it, while the colour below is set on any
    // platform.
    if (ui.config.isIos)
        ui.statusbar.setMode(StatusbarMode::dark);
    ui.statusbar.setColor(platform::white.withAlpha(0.8));
    ui.navbar.setStyle({.font = ui.fonts.semi_bold,
                        .textColor = ui.colors.accent,
                        .buttonColor = ui.colors.accent,
                        .fillColor = clear});
    // A sheet rests below the status bar, however tall that is.
    ui.select.setStyle({.config = {.height = std::max(ui.screen.toPx(20), ui.platform.systemUi.statusBarHeight()),
                                   .color = ui.colors.primary}});
    ui.loader.setStyle({.config = {.speed = std::chrono::seconds{1}},
                        .icon = {.text = glyphs::loader, .fontSize = ui.screen.toPx(44), .color = ui.colors.accent}});
    ui.setButtonStyle(
        {.config = {.style = ButtonStyle::back}, .icon = {.text = glyphs::backCircle, .fontSize = ui.screen.toPx(34)}});
    ui.progressBar.set({.progressColor = ui.colors.primary});
}

} // namespace fuvo
