/*
 * Draws an icon button with a row of four coloured dots above it that carry order counts. The
 * constructor builds the button, then gives addDot a pointer to one member of OrderCounts per dot,
 * which is stored beside the two texts made for it. showCounts later reads the counts through
 * these pointers, so the constructor alone settles which number belongs to which dot.
 */
#include "app/misc/orders_button.h"

#include "app/data/glyphs.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"

namespace fuvo {
namespace {

using namespace ui_framework;

constexpr double buttonWidth = 34;
constexpr double iconSize = 24;
constexpr double labelSize = 8;
constexpr double labelY = 18;
constexpr platform::Color defaultTextColor{0.2, 0.2, 0.2};

// The dots stand at -20, -7, 7 and 20, so 13 or 14 apart. That is less than the 16 of a text's
// width, so neighbouring texts overlap at their edges.
constexpr double dotSize = 16;
constexpr double dotY = -14;
constexpr double innerDotX = 7;
constexpr double outerDotX = 20;
constexpr double numberSize = 10;

} // namespace

OrdersButton::OrdersButton(platform::Placement placement, Ui& ui, std::optional<platform::Color> textColor,
                           std::function<void()> onTap)
    : Group(placement)
{
    const Screen& screen = ui.screen;
    ButtonOptions options{
        .config = {.style = ButtonStyle::icon, .width = screen.toPx(buttonWidth), .touchCallback = std::move(onTap)},
        .label = {.text = "",
                  .fontSize = screen.toPx(labelSize),
                  .color = textColor.value_or(defaultTextColor),
                  .y = screen.toPx(labelY)},
        .icon = {.text = glyphs::cart, .fontSize = screen.toPx(iconSize), .color = ui.colors.accent},
    };
    ui.newButton(*this, std::move(options));

    addDot(ui, &OrderCounts::waiting, -screen.toPx(outerDotX), ui.colors.red);
    addDot(ui, &OrderCounts::preparing, -screen.toPx(innerDotX), ui.colors.blue);
    addDot(ui, &OrderCounts::delivering, screen.toPx(innerDotX), ui.colors.yellow);
    addDot(ui, &OrderCounts::ready, screen.toPx(outerDotX), ui.colors.green);
}

void OrdersButton::showCounts(const OrderCounts& counts)
{
    // Nothing is hidden when the dots are made, so they match the counts only after the first
    // call. A count of 0 hides both the disc and its number.
    for (const Dot& dot : dots_) {
        const int count = counts.*dot.count;
        dot.number->setText(std::to_string(count));
        dot.number->setVisible(count > 0);
        dot.disc->setVisible(count > 0);
    }
}

void OrdersButton::addDot(const Ui& ui, int OrderCounts::*count, double x, platform::Color color)
{
    const auto addText = [&](const char* text, const std::string& font, double size, platform::Color textColor) {
        return &add<platform::Text>({.text = text,
                                     .x = x,
                                     .y = ui.screen.toPx(dotY),
                                     .width = ui.screen.toPx(dotSize),
                                     .font = font,
                                     .fontSize = ui.screen.toPx(size),
                                     .align = platform::Align::center,
                                     .color = textColor});
    };
    // A braced list is evaluated from left to right, so the disc is added to the group before the
    // number that shares its place.
    dots_.push_back({count, addText(glyphs::dot, ui.fonts.icons, dotSize, color),
                     addText("", ui.fonts.bold, numberSize, ui.colors.white)});
}

} // namespace fuvo
