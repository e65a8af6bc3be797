/*
 * Shows a short message in a group of its own, added straight to the stage's root. The group
 * starts invisible and is drawn and placed in that state; then stayBriefly() gets the values to
 * show it with, its delay and timeout, and the values to end on.
 */
#include "ui_framework/ui/toast.h"

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/brief_stay.h"

namespace ui_framework {

using namespace platform;

namespace {

void drawBubble(Group& toast, const Theme& theme, const ToastOptions& options, bool isIos)
{
    const Screen& screen = theme.screen;
    Caption label = completed(
        options.label, {.fontSize = screen.toPx(12), .color = isIos ? theme.colors.blackLite : theme.colors.white});
    // The text is drawn at its natural width first, as only this tells how wide it is. If it
    // exceeds px(300), it is drawn again with that width set.
    Text* text = &drawCaption(toast, label);
    if (const double widest = screen.toPx(300); text->width() > widest) {
        text->remove();
        label.width = widest;
        text = &drawCaption(toast, label);
    }

    const Color color = options.config.color.value_or(isIos ? theme.colors.grayDark : Color{0.1, 0.1, 0.1, 0.8});
    // The bubble is sized from the text and so is added after it, then sent behind it.
    toast
        .add<Rect>({.width = text->width() + screen.toPx(35),
                    .height = text->height() + screen.toPx(22),
                    .cornerRadius = options.config.roundCorner.value_or(screen.toPx(isIos ? 4 : 16)),
                    .fill = color,
                    .stroke = Gradient{color, color.withAlpha(0)},
                    .strokeWidth = isIos ? 1.0 : 0.0})
        .toBack();
}

} // namespace

void Ui::newToast(ToastOptions options)
{
    Stage& stage = platform.stage;
    Group& toast = stage.root().add<Group>();
    toast.setAlpha(0);

    // A look that is given counts before the platform, and TV counts as Android here.
    const bool isAndroid = options.look ? options.look != Look::ios : config.isAndroid;
    const bool isIos = phoneLook(options.look, config) == Look::ios;
    if (isAndroid || isIos)
        drawBubble(toast, theme(), options, isIos);
    // This has to follow the drawing, since the default place depends on the bubble's height: 800
    // - 60 / 2 - 40 puts the centre at 730.
    toast.setPosition(options.config.x.value_or(stage.centerX()),
                      options.config.y.value_or(stage.height() - toast.height() / 2 - screen.toPx(40)));

    stayBriefly(toast, {.alpha = 1, .delay = options.config.delay}, options.config.timeout, {.alpha = 0});
}

} // namespace ui_framework
