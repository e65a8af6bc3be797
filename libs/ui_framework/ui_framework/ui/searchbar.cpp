/*
 * Draws a search strip in one of two layouts and wires its input and cancel button to the caller's
 * callbacks. The constructor first completes the options, then picks the Android or the iOS
 * layout. Both layouts paint the background, create and place the cancel button, and only then
 * draw the input, because its width is what the button leaves over.
 */
#include "ui_framework/ui/searchbar.h"

#include "ui_framework/ui.h"
#include "ui_framework/ui/hairline.h"
#include "ui_framework/ui/inherit.h"

namespace ui_framework {

using namespace platform;

namespace {

// Fills the optionals that the drawing methods dereference without a check: width, height, both
// background colours, and the cancel colour and margin. Another optional used that way needs a
// default here too.
SearchbarOptions resolve(const Theme& theme, SearchbarOptions options)
{
    const bool isIos = phoneLook(options.look, theme.config) == Look::ios;
    const Color primary = theme.config.primaryColor;
    const SearchbarOptions style{
        .config = {.width = theme.screen.contentWidth, .height = theme.screen.toPx(54)},
        .background = {.color = theme.colors.white, .color2 = primary},
        .cancel = {.color = isIos ? primary : theme.colors.gray, .margin = theme.screen.toPx(20)},
    };
    inherit(options.config, style.config, &SearchbarConfig::width, &SearchbarConfig::height);
    inherit(options.background, style.background, &SearchbarBackground::color, &SearchbarBackground::color2);
    inherit(options.cancel, style.cancel, &SearchbarCancel::color, &SearchbarCancel::margin);
    return options;
}

} // namespace

Searchbar::Searchbar(Placement placement, Ui& ui, Options options)
    : Group(placement), options_(resolve(ui.theme(), std::move(options)))
{
    if (phoneLookAndroidFirst(options_.look, ui.config) == Look::android)
        drawAndroid(ui);
    else
        drawIos(ui);
}

void Searchbar::drawAndroid(Ui& ui)
{
    const double width = *options_.config.width;
    const double height = *options_.config.height;
    const double margin = *options_.cancel.margin;
    const double plateInsets = ui.screen.toPx(16);

    add<Rect>({.width = width, .height = height, .fill = *options_.background.color2});
    add<Rect>({.width = width - plateInsets, .height = height - plateInsets, .cornerRadius = ui.screen.toPx(2)});
    cancel_ = ui.newButton(
        *this,
        {.config = {.style = ButtonStyle::back, .height = height, .touchCallback = options_.cancel.touchCallback},
         .icon = {.color = options_.cancel.color}});
    // Placed by the icon's width, not the button's: with a bar 360 wide, a margin of 20 and an
    // icon of 24, the centre is -180 + 20 + 12 = -148.
    cancel_->setX(-width / 2 + margin + cancel_->icon()->width() / 2);
    drawInput(ui, cancel_->width(), width - cancel_->width() - margin);
}

void Searchbar::drawIos(Ui& ui)
{
    const double width = *options_.config.width;
    const double height = *options_.config.height;
    const double margin = *options_.cancel.margin;

    add<Rect>({.width = width, .height = height, .fill = *options_.background.color});
    cancel_ = ui.newButton(
        *this,
        {.config = {.height = height, .minWidth = 0, .margin = 0, .touchCallback = options_.cancel.touchCallback},
         .label = {.text = options_.cancel.text, .color = options_.cancel.color}});
    cancel_->setX(width / 2 - margin - cancel_->width() / 2);
    // Three margins come off: left of the input, between input and button, and right of the
    // button. With a width of 360, a margin of 20 and a button of 50, the input is 250 wide from
    // -160 to 90, and the button runs from 110 to 160.
    drawInput(ui, margin, width - cancel_->width() - 3 * margin);
    drawHairline(*this, {width, height});
}

// `inset` is the gap between the left edges of bar and input; x below is the input's centre,
// counted from the middle of the bar.
void Searchbar::drawInput(Ui& ui, double inset, double width)
{
    input_ = ui.newInput(*this, {.config = {.style = InputStyle::search,
                                            .x = -*options_.config.width / 2 + inset + width / 2,
                                            .width = width,
                                            .edittingCallback = options_.config.edittingCallback,
                                            .submittedCalllback = options_.config.submittedCalllback},
                                 .placeholder = {.text = options_.placeholder.text}});
}

Searchbar& Ui::newSearchbar(Group& parent, SearchbarOptions options)
{
    return parent.add<Searchbar>(*this, std::move(options));
}

} // namespace ui_framework
