/*
 * Builds a message bar with an optional button on the stage's root and hands it to `stayBriefly`
 * for its slide in, stay and slide out. The contents are drawn first and the frame last, because
 * the button and the label decide how high the bar has to be.
 */
#include "ui_framework/ui/snack_bar.h"

#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/brief_stay.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/button_styles.h"
#include "ui_framework/ui/frame.h"

namespace ui_framework {

using namespace platform;

namespace {

// Makes the bar's button. The caller's callback is wrapped in the owner's guard before it is
// attached.
Button& drawAction(Ui& ui, Group& bar, const Owner& owner, WidgetButtonOptions button)
{
    ButtonOptions options = withWidgetDefaults(
        std::move(button), {.config = {.style = ButtonStyle::flatFill}, .label = {.text = "Try again"}});
    // Set after the defaults are merged, so it replaces a height given by the caller.
    options.config.height = ui.screen.toPx(38);
    if (options.config.touchCallback)
        options.config.touchCallback = [guarded = owner.guard(options.config.touchCallback)](const TouchEvent& event) {
            guarded(event);
        };
    else
        ui.print("Warning: the snack bar's button has no callback");
    return ui.newButton(bar, std::move(options));
}

void drawBar(Ui& ui, Group& bar, const Owner& owner, const SnackBarOptions& options)
{
    const Theme& theme = ui.theme();
    const Screen& screen = theme.screen;
    const double width = options.config.width.value_or(screen.contentWidth - screen.toPx(16));
    // The label gets what the margin and the button leave: a bar of 304 units with a button of 90
    // leaves 304 - 16 - 90 = 198.
    double textWidth = width - screen.toPx(16);
    double height = screen.toPx(32);

    Button* button = options.button ? &drawAction(ui, bar, owner, *options.button) : nullptr;
    if (button) {
        button->setPosition(width / 2 - button->width() / 2, 0);
        textWidth -= button->width();
        height = button->height();
    }

    Text& label =
        drawCaption(bar, completed(options.label,
                                   {.fontSize = screen.toPx(14), .color = theme.colors.blackLite, .width = textWidth}));
    label.setAnchorX(0);
    label.setX(-width / 2 + screen.toPx(16));
    // A label that wraps beyond the bar makes it grow: 48 units of text in a bar of 38 give 56.
    if (label.height() > height)
        height = label.height() + screen.toPx(8);

    Frame& frame = ui.newFrame(
        bar, {.width = width, .height = height, .cornerRadius = options.config.roundCorner.value_or(screen.toPx(4))});
    const bool isIos = phoneLook(options.look, ui.config) == Look::ios;
    frame.background().setFill(options.config.color.value_or(isIos ? theme.colors.white : Color{0.1, 0.1, 0.1, 0.8}));
    // The frame was made last and would otherwise cover the label and the button.
    frame.toBack();
    // The height may have grown since the button was drawn, so its background is stretched to
    // match.
    if (button)
        button->background().setHeight(height);
}

} // namespace

void SnackBarModule::create(Owner owner, SnackBarOptions options) const
{
    Stage& stage = ui.require(Widget::snackBar).platform.stage;
    const double lift = ui.screen.toPx(80);
    Group& bar = stage.root().add<Group>();
    // By default the bar starts 80 units below the bottom edge and slides to 80 units above it.
    bar.setPosition(options.config.x.value_or(stage.centerX()), options.config.y.value_or(stage.height() + lift));
    drawBar(ui, bar, owner, options);

    // The final position lies half the bar's height below the edge. It needs the measured height,
    // so `drawBar` has to run first.
    stayBriefly(bar, {.y = stage.height() - lift, .delay = options.config.delay}, options.config.timeout,
                {.y = stage.height() + bar.height() / 2});
}

} // namespace ui_framework
