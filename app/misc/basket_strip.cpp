/*
 * Builds the basket's button and its text. The button starts with an empty label at its origin;
 * updateState then sets the text and slides it in or out, so it should be called once right after
 * construction, as Basket::newStatusUi does. basketLabel works from the rows alone and keeps no
 * state.
 */
#include "app/misc/basket_strip.h"

#include "app/misc/helper.h"
#include "app/misc/text_forms.h"
#include "app_framework/resources/strings.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"

namespace fuvo {
namespace {

using namespace ui_framework;

constexpr double sideMargins = 32;
constexpr double stripHeight = 44;
constexpr double stripRadius = 22;
constexpr double labelSize = 16;
// Added to y, which is 0 while the strip is shown, so the strip leaves downwards.
constexpr double hiddenOffset = 100;
constexpr platform::Milliseconds slideTime{300};

ButtonOptions buttonOptions(const Ui& ui, std::function<void()> onTap)
{
    return {
        .look = Look::android,
        .config = {.style = ButtonStyle::raisedFill,
                   .width = ui.screen.contentWidth - ui.screen.toPx(sideMargins),
                   .height = ui.screen.toPx(stripHeight),
                   .cornerRadius = ui.screen.toPx(stripRadius),
                   .color = ui.colors.accent,
                   // Even without an action it keeps touches from the list beneath.
                   .touchCallback = onTap ? std::move(onTap) : [] {}},
        .label = {.text = "", .font = ui.fonts.semi_bold, .fontSize = ui.screen.toPx(labelSize)},
    };
}

// A count of 0 does not get here, as basketLabel has already answered for it.
std::string_view unitWordKey(int count)
{
    if (count == 1)
        return "word_item";
    return count < 5 ? "word_items" : "word_many_items";
}

} // namespace

BasketStrip::BasketStrip(platform::Placement placement, Ui& ui, std::function<void()> onTap)
    : Group(placement), ui_(ui), button_(ui.newButton(*this, buttonOptions(ui, std::move(onTap))))
{
}

void BasketStrip::updateState(std::string label, bool isShown)
{
    button_.label()->setText(std::move(label));
    // Ends a slide still under way, so that after quick changes only the newest target counts.
    button_.cancelTransitions();
    button_.animate({.y = isShown ? 0 : ui_.screen.toPx(hiddenOffset), .alpha = isShown ? 1 : 0, .time = slideTime});
}

std::string basketLabel(const BasketItems& items, const app_framework::Strings& strings, std::string_view currency)
{
    const int count = countedQuantity(items);
    // Automatic rows do not count here, so a basket with free delivery alone reads as empty,
    // although the total below includes them.
    if (count == 0)
        return strings.getKey("basket_is_empty");

    // The words price, itemsForm and itemsCount are placeholders. For 3 units they become the
    // total, the text of word_items and "3"; the total stands last unless the string has a price
    // placeholder of its own.
    std::string label = strings.getKey("basket_show_basket") + " price";
    label = replaceAll(std::move(label), "price", TempHelper::priceDisplayName(totalPrice(items), currency));
    label = replaceAll(std::move(label), "itemsForm", strings.getKey(unitWordKey(count)));
    return replaceAll(std::move(label), "itemsCount", std::to_string(count));
}

} // namespace fuvo
