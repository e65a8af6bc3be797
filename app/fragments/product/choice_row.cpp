/*
 * Draws one choice of a product as a row with a mark, a name and a price. `item` measures the
 * height at once and leaves the drawing to the scroll list. Name and availability are fixed when
 * the row is drawn, while mark and price are asked from `state` at each `update`, so a changed
 * choice needs no new row.
 */
#include "app/fragments/product/choice_row.h"

#include "app/data/glyphs.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double margin = 16;
constexpr double markSize = 20;
constexpr double nameInset = 44;
constexpr double nameSize = 14;
constexpr double priceSize = 13;
constexpr double widthBesideName = 112; ///< The mark, the margins and a price such as "+12.5 zł".
constexpr double sizePadding = 38;
constexpr double optionPadding = 32;
constexpr double unavailableAlpha = 0.4;
constexpr Color unchosenColor{0.9, 0.9, 0.9};

// Serves both measuring and drawing, so that a long name wraps alike in each; otherwise the height
// would not fit the text.
double nameWidth(const Ui& ui)
{
    return ui.screen.contentWidth - ui.screen.toPx(widthBesideName);
}

const char* markOf(ChoiceRow::Kind kind, bool isChosen)
{
    if (kind == ChoiceRow::Kind::size)
        return isChosen ? glyphs::radioOn : glyphs::radioOff;
    return isChosen ? glyphs::checkboxTicked : glyphs::checkboxEmpty;
}

} // namespace

// Positions count from the row's middle: at a content width of 360 and scale 1 the mark starts at
// 16 - 180 = -164.
ChoiceRow::ChoiceRow(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit),
      kind_(options.kind),
      mark_(
          addText(*this, {ui.fonts.icons, px(markSize)}, {.x = px(margin) - ui.screen.contentWidth / 2, .anchorX = 0})),
      price_(addText(*this, {ui.fonts.regular, px(priceSize), ui.colors.primary},
                     {.x = ui.screen.contentWidth / 2 - px(margin), .anchorX = 1}))
{
    addText(
        *this, {ui.fonts.semi_bold, px(nameSize), ui.colors.black},
        {.text = options.name, .x = px(nameInset) - ui.screen.contentWidth / 2, .width = nameWidth(ui), .anchorX = 0});
    if (!options.isAvailable)
        setAlpha(unavailableAlpha);
}

ScrollItemOptions ChoiceRow::item(Ui& ui, Options options, std::function<State()> state)
{
    // A name 18 high makes a size row of 56 and an option row of 50 at scale 1.
    const double height =
        ui.helper.getTextHeight(options.name, ui.screen.toPx(nameSize), ui.fonts.semi_bold, nameWidth(ui)) +
        ui.screen.toPx(options.kind == Kind::size ? sizePadding : optionPadding);
    // `ui` is held by reference and must outlive the item; the options and `state` are owned.
    const auto draw = [&ui, options = std::move(options), state = std::move(state)](ScrollRow& row) {
        auto& drawn = row.add<ChoiceRow>(ui, options);
        row.update = [&drawn, state] { drawn.show(state()); };
        // The constructor leaves mark and price without text, so the first fill happens here.
        row.update();
    };
    return {.height = height, .onRender = draw};
}

void ChoiceRow::show(State state)
{
    mark_.setText(markOf(kind_, state.isChosen));
    mark_.setColor(state.isChosen ? ui.colors.accent : unchosenColor);
    price_.setText(std::move(state.price));
}

} // namespace fuvo
