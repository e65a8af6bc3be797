/*
 * Turns a basket or order line into display texts and lays them out as one row. `optionsFor`
 * prepares the texts and the width, and the constructor combines them with the defaults of
 * `getStyle`. The name is placed first at its usual width and narrowed only once the price has
 * been measured.
 */
#include "app/ui/order_item_row.h"

#include "app/misc/helper.h"
#include "platform/display/shape.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double titleMargins = 100;
constexpr double optionNarrowing = 32;
constexpr double ruleWidth = 1;

} // namespace

OrderItemRow::Style OrderItemRow::getStyle(const Ui& ui)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    return {.width = ui.screen.contentWidth,
            .height = px(54),
            .margin = px(16),
            .counterMargin = px(26),
            .title = {ui.fonts.regular, px(15), ui.colors.blackLite},
            .price = {ui.fonts.semi_bold, px(13), ui.colors.primary},
            .counter = {ui.fonts.regular, px(13), ui.colors.primary}};
}

OrderItemRow::Options OrderItemRow::optionsFor(const Ui& ui, const Line& line, std::string_view currency)
{
    const bool isOption = line.categoryObjectId == "variant" || line.categoryObjectId == "option";
    // The row is centred, so taking 32 units off its width moves its left end 16 units to the
    // right.
    return {.config = {.width = ui.screen.contentWidth - (isOption ? ui.screen.toPx(optionNarrowing) : 0)},
            .title = {line.name},
            .price = {line.price == 0 ? "" : TempHelper::priceDisplayName(line.price, currency)},
            .counter = {"x" + std::to_string(line.quantity)}};
}

OrderItemRow::OrderItemRow(Placement placement, Ui& toolkit, const Options& options) : Component(placement, toolkit)
{
    const Style style = getStyle(ui);
    const double width = options.config.width.value_or(style.width);
    // Based on the full style width, not the narrowed one, which keeps prices and rules of
    // indented and plain rows in one column.
    const double edge = style.width / 2 - style.margin;

    addText(*this, style.counter, {.text = options.counter.text, .x = -width / 2 + style.counterMargin, .anchorX = 0});
    Text& title = addText(*this, style.title, {.text = options.title.text, .width = width - px(titleMargins)});
    const Text& price = addText(*this, style.price, {.text = options.price.text, .x = edge, .anchorX = 1});
    add<Rect>({.x = -edge, .width = px(ruleWidth), .height = style.height, .fill = ui.colors.primary});

    // A long name wraps before a wide price instead of running under it.
    const double overlap = title.width() / 2 - (edge - price.width());
    // With a title 260 wide, an edge at 164 and a price 50 wide, the title ends at 130 but the
    // price starts at 114. The overlap of 16 cuts the title to 244 and shifts it by -8, so it now
    // spans -130 to 114 and its left end has not moved.
    if (overlap > 0) {
        title.setWidth(title.width() - overlap);
        title.setX(-overlap / 2);
    }
}

} // namespace fuvo
