/*
 * Builds a modal alert from top to bottom: title, description and buttons go into the base card's
 * stack, then the face is drawn around them and the card slides to its place. Presses come back
 * through a callback that the alert puts on each button; it runs the caller's callback only while
 * the owner is alive and then closes the card.
 */
#include "ui_framework/ui/alert.h"

#include <stdexcept>

#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr Color ruleColor{0.9, 0.9, 0.9};

} // namespace

Alert::Alert(Placement placement, Ui& ui, Owner owner, AlertOptions options)
    : ModalCard(placement, ui.require(Widget::alert), options.look, options.config), owner_(std::move(owner))
{
    // Checked before any drawing, because the stacked loop below would simply draw nothing and
    // leave a card that no press could close.
    if (options.buttons.empty())
        throw std::invalid_argument("an alert needs at least one button");

    const Fonts& fonts = ui.theme().fonts;
    const Caption titleStyle =
        isIos() ? captionStyle(fonts.subheading.font, 16) : captionStyle(fonts.title.font, fonts.title.fontSize);
    stack().insert(drawCaption(stack(), completed(options.title, titleStyle)));
    stack().insert(drawCaption(stack(), completed(options.description, captionStyle(fonts.regular, 13))),
                   {.padding = {.bottom = ui.screen.toPx(4)}});

    const bool hasLines = options.lines.value_or(isIos());
    // Three buttons with lines give three rules, one above each button; a pair shares one rule
    // above it and gets an upright one between its halves.
    if (options.buttons.size() == 2) {
        drawPair(ui, options.buttons, hasLines);
    } else {
        for (const AlertButton& button : options.buttons) {
            if (hasLines)
                drawRule(ui);
            stack().insert(drawButton(ui, stack(), button, cardWidth()));
        }
    }

    // The face comes after the stack is filled because its height depends on the content. With a
    // height of 200 and `toPx(32)` giving 64, the card slides to -164.
    const double height = isIos() ? drawFace(24, ui.screen.toPx(4), 0.2) : drawFace(24, {}, {});
    slideTo(-height / 2 - ui.screen.toPx(32));
}

void Alert::drawPair(Ui& ui, const std::vector<AlertButton>& buttons, bool hasLines)
{
    if (hasLines)
        drawRule(ui);
    Group& row = stack().add<Group>();
    // Buttons are centred on their origin, so on a card 300 wide the two are 150 wide with centres
    // at -75 and 75, and meet at 0.
    drawButton(ui, row, buttons.front(), cardWidth() / 2).setX(-cardWidth() / 4);
    drawButton(ui, row, buttons.back(), cardWidth() / 2).setX(cardWidth() / 4);
    stack().insert(row);
    if (hasLines) {
        // Drawn on the card rather than in the stack, so it takes up no row. It reads the row's
        // place and height, and so has to follow the insertion.
        card().add<Rect>(
            {.y = row.y(), .width = ui.screen.toPx(1), .height = row.height() + ui.screen.toPx(16), .fill = ruleColor});
    }
}

void Alert::drawRule(Ui& ui)
{
    stack().insert(stack().add<Rect>({.width = cardWidth(), .height = ui.screen.toPx(1), .fill = ruleColor}));
}

Node& Alert::drawButton(Ui& ui, Group& parent, const AlertButton& button, double width)
{
    // The fields are listed in the order in which `ButtonOptions` declares them. A width or
    // callback in `button.config` is overwritten below.
    ButtonOptions options{button.look, button.config, button.label, button.icon, button.image};
    options.config.width = width;
    // The callback is captured by copy, since `button` belongs to options that are gone once the
    // alert is built.
    options.config.touchCallback = [this, callback = button.touchCallback] {
        // A second press while the card is on its way out must not run the callback again.
        if (isClosing())
            return;
        // A dead owner only costs the callback; the alert still closes.
        if (callback && owner_.isAlive())
            callback();
        close();
    };
    return ui.newButton(parent, std::move(options));
}

// The alert hangs on the stage's root, not on a group of the caller, so the owner is what links it
// to the caller's life.
Alert& AlertModule::create(Owner owner, AlertOptions options) const
{
    return ui.platform.stage.root().add<Alert>(ui, std::move(owner), std::move(options));
}

} // namespace ui_framework
