/*
 * Draws a rounded touch area with the customer's address and a location glyph, and leads to the
 * address form when pressed. The text is read from the app's temporary data once, in the
 * constructor, so a later change of address needs a new bar.
 */
#include "app/ui/address_bar.h"

#include <algorithm>

#include "app/app.h"
#include "app/data/glyphs.h"
#include "app/data/screen_params/start.h"
#include "app/misc/text_forms.h"
#include "app/ui/component.h"
#include "platform/display/shape.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/press.h"

namespace fuvo {

using namespace platform;

namespace {

constexpr double roomForButtons = 164;
constexpr double widest = 260;
constexpr double barHeight = 40;
constexpr double textMargins = 32;
constexpr double textSize = 12;
constexpr double textShift = 6;
constexpr double glyphSize = 18;
constexpr double glyphInset = 12;

// Asks for an address only when none is stored. One that is stored with blank fields goes through
// streetAndNumber like any other.
std::string addressText(const TempData& data)
{
    if (!data.has(temp::primaryDeliveryAddress))
        return "podaj swój adres";
    const DeliveryAddress& address = data.get(temp::primaryDeliveryAddress);
    return streetAndNumber(address.street, address.building_number);
}

} // namespace

AddressBar::AddressBar(Placement placement, App& app, const Options& options) : Group(placement)
{
    const ui_framework::Ui& ui = app.ui;
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    // Leaves 164 units of the screen for the buttons but never exceeds 260. At one pixel a unit, a
    // content width of 375 gives 211 and one of 800 gives 260.
    const double usualWidth = std::min(ui.screen.contentWidth - px(roomForButtons), px(widest));
    const double width = options.width.value_or(usualWidth) - options.margin;

    setPosition(options.x, options.y);
    // Unseen, but it gives the group its full size even when the address is blank.
    add<Rect>({.width = width, .height = px(barHeight), .cornerRadius = px(barHeight / 2), .fill = transparent});
    // Shifted a little to the right, since the glyph takes up the left end.
    addText(*this, {ui.fonts.regular, px(textSize), ui.colors.accent},
            {.text = addressText(app.temp_data),
             .x = px(textShift),
             .width = width - px(textMargins),
             .align = Align::center});
    // Positions count from the bar's middle and anchorX 0 puts the glyph's left edge there: a
    // width of 300 and an inset of 12 px give -150 + 12 = -138.
    addText(*this, {ui.fonts.icons, px(glyphSize), ui.colors.accent},
            {.text = glyphs::location, .x = -width / 2 + px(glyphInset), .anchorX = 0});

    // The handler keeps a reference to the app, so the app must outlive the bar.
    onTouch([&app](const TouchEvent& touch) {
        if (ui_framework::performs(touch.phase))
            app.goTo("my_location", {.params = MyLocationParams{.show_all_fields = true}});
        return true;
    });
}

} // namespace fuvo
