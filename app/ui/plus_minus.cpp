/*
 * Draws a quantity label, an optional stock label and an add button, and animates a "1" towards
 * the basket on each tap. The quantity is not changed here: a tap first runs the caller's callback
 * with the counter label, then starts the flight. The label for the flight is a child of the
 * control and removes itself when it lands.
 */
#include "app/ui/plus_minus.h"

#include "app/data/glyphs.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double labelsInset = 20;
constexpr double stockOverlap = 3;

constexpr double flyingSize = 24;
constexpr double flyingGrowth = 1.6;
constexpr Milliseconds flightTime{500};

} // namespace

Group& addGlyphButton(Ui& ui, Group& parent, const GlyphButtonLook& look, TouchCallback onTouch)
{
    return ui.newButton(
        parent,
        {.config = {.style = ButtonStyle::icon,
                    .width = look.width,
                    .height = look.height,
                    .margin = look.margin,
                    .touchCallback = std::move(onTouch)},
         .icon = {
             .text = look.glyph, .font = look.look.font, .fontSize = look.look.fontSize, .color = look.look.color}});
}

void flyToBasket(Ui& ui, Group& parent, std::string text, Point start)
{
    // The caller's tap handler has already run and may have removed the parent, for example by
    // redrawing the list; then there is nothing to fly from.
    if (parent.isRemoved())
        return;
    auto& label = parent.add<Text>(
        {.text = std::move(text), .x = start.x, .y = start.y, .fontSize = ui.screen.toPx(flyingSize), .color = black});
    // The target is relative to the parent. A full content height below any origin on the screen
    // is at or past the bottom edge, so the parent's own position need not be known.
    label.animate({.x = 0,
                   .y = ui.screen.contentHeight,
                   .xScale = flyingGrowth,
                   .yScale = flyingGrowth,
                   .alpha = 0,
                   .time = flightTime,
                   .onComplete = [&label] { label.remove(); }});
}

PlusMinus::Setting PlusMinus::getSetting(const Ui& ui)
{
    const Screen& screen = ui.screen;
    return {.add = {.glyph = glyphs::plusCircle,
                    .look = {ui.fonts.icons, screen.toPx(34), ui.colors.accent},
                    .width = screen.toPx(42),
                    .height = screen.toPx(30),
                    .margin = screen.toPx(8)},
            .counter = {ui.fonts.medium, screen.toPx(16), ui.colors.accent},
            .stock = {ui.fonts.medium, screen.toPx(9), ui.colors.accent}};
}

PlusMinus::PlusMinus(Placement placement, Ui& toolkit, Options options)
    : Component(placement, toolkit, {options.x, options.y})
{
    // An inactive counter also drops the stock and the button, even if those are active, and
    // leaves both label references empty.
    if (!options.counter.isActive)
        return;

    const Setting setting = getSetting(ui);
    const double right = -px(labelsInset);
    counter_ = addText(*this, setting.counter, {.text = options.counter.text(), .x = right, .anchorX = 1});
    // The label is created even when the quantity is zero or missing, and only hidden. The add
    // callback receives it and can fill it in and show it.
    counter_->setVisible(options.counter.value.value_or(0) != 0);

    if (options.stock.isActive) {
        stock_ =
            addText(*this, setting.stock, {.text = "z " + options.stock.text() + " szt.", .x = right, .anchorX = 1});
        // Places the stock's top 3 units above the counter's bottom. With heights of 20 and 12 the
        // centre is at 10 + 6 - 3 = 13, so the stock starts at 7 while the counter ends at 10. A
        // hidden counter still sets this position.
        stock_->setY(counter_->height() / 2 + stock_->height() / 2 - px(stockOverlap));
    }
    if (options.add.isActive) {
        addGlyphButton(ui, *this, setting.add, [this, right, onAdd = std::move(options.add.touchCallback)] {
            // Runs before the flight, so the caller's change to the label comes first. The flying
            // text is "1" because a tap stands for one piece, whatever the total is.
            onAdd(counter_);
            flyToBasket(ui, *this, "1", {right, 0});
        });
    }
}

} // namespace fuvo
