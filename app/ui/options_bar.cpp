/*
 * Builds a navigation bar's right end once, in the constructor: a hidden sizing rectangle, an
 * account button, a divider and the order status control. They share one reference point, a little
 * left of the group's origin. The button's touch callback keeps a reference to the app, so the app
 * must outlive the bar.
 */
#include "app/ui/options_bar.h"

#include "app/app.h"
#include "app/data/glyphs.h"
#include "platform/display/shape.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr Size frameSize{76, 40};
constexpr double frameRadius = 12;
constexpr double frameShift = 16;
constexpr double buttonDistance = 19;
constexpr double accountWidth = 34;
constexpr double accountGlyphSize = 28;
constexpr double dividerHeight = 32;
constexpr double dividerAlpha = 0.3;

} // namespace

OptionsBar::OptionsBar(Placement placement, App& app, const Options& options) : Group(placement)
{
    Ui& ui = app.ui;
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    // Horizontal places count from here. In design units it is -16, so the account button stands
    // at -16 + 19 = 3, the divider at -15 and the order status at -16 - 19 = -35.
    const double middle = -px(frameShift);

    setPosition(options.x, options.y);
    // Never seen, but it gives the bar the width by which screens size the address beside it.
    add<Rect>(
        {.x = middle, .width = px(frameSize.width), .height = px(frameSize.height), .cornerRadius = px(frameRadius)})
        .setVisible(false);
    ui.newButton(*this,
                 {.config = {.style = ButtonStyle::icon,
                             .x = middle + px(buttonDistance),
                             .width = px(accountWidth),
                             .touchCallback = [&app] { app.goTo("my_account"); }},
                  .icon = {.text = glyphs::person, .fontSize = px(accountGlyphSize), .color = ui.colors.accent}});
    add<Rect>({.x = middle + px(1),
               .width = px(1),
               .height = px(dividerHeight),
               .fill = ui.colors.accent.withAlpha(dividerAlpha)});
    app.orders.newStatusUi(*this, "home").setX(middle - px(buttonDistance));
}

} // namespace fuvo
