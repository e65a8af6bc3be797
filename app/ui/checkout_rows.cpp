/*
 * Draws one row of a checkout from its params: an icon on the left, a text and perhaps an edit
 * button on the right. The style picks the icon, the text's colour and whether there is a button,
 * and all of it is drawn once, in the constructor. Afterwards only the title changes, through
 * `setTitle` and `highlight`. Positions are reckoned from the row's centre, so the left edge is at
 * minus half the width.
 */
#include "app/ui/checkout_rows.h"

#include <array>

#include "app/data/glyphs.h"
#include "platform/display/picture.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"

namespace fuvo {

using namespace platform;
using enum CheckoutRowStyle;

namespace {

// In design units.
constexpr double iconCentre = 40;
constexpr double textStart = 80;
constexpr double textMargins = 120;
constexpr double textSize = 14;
constexpr double buttonGlyphSize = 18;
constexpr double buttonMargin = 8;

// The files stand in the order of `DeliveryPicture`, whose value is the index: `sitin` is 2 and
// gives the third. A new picture needs its file at the same place, since `at` throws past the end.
const char* fileOf(DeliveryPicture picture)
{
    constexpr std::array files{"app/images/delivery.png", "app/images/shop.png", "app/images/sitin.png",
                               "app/images/room.png", "app/images/delivery_not_available.png"};
    return files.at(static_cast<std::size_t>(picture));
}

// Choices count only where there is more than one, so a single payment option gives no button. The
// styles left to the default, such as the address and the promo code, have one whatever `button`
// says.
bool hasEditButton(const CheckoutRowParams& row)
{
    switch (row.style) {
    case delivery_type:
        return row.delivery_options > 1;
    case payment_type:
        return row.payment_options > 1;
    case phone_number:
    case user_name:
    case document:
        return row.button;
    default:
        return true;
    }
}

Color textColor(const CheckoutRowParams& row, const ui_framework::Colors& colors)
{
    if (row.style == delivery_type)
        return row.text_color.value_or(colors.blackLite);
    if (row.style == payment_type)
        return black;
    return row.highlight ? colors.red : colors.blackLite;
}

} // namespace

// Indexed by the value of `type`, so the array must keep the order of `DeliveryType`; a value past
// the fourth throws. `delivery_not_available` never comes from here: a caller sets it itself.
DeliveryPicture pictureOf(DeliveryType type)
{
    using enum DeliveryPicture;
    return std::array{delivery, collect, sitin, room}.at(static_cast<std::size_t>(type));
}

CheckoutRow::CheckoutRow(Placement placement, ui_framework::Ui& toolkit, const Options& options)
    : Component(placement, toolkit)
{
    const double width = ui.screen.contentWidth;
    // Keeps the row centred on its origin in a stack, with or without a button.
    add<Rect>({.width = width, .height = 1, .fill = transparent});
    drawIcon(options);
    // On a screen 400 units wide the text runs from 80 - 200 = -120 to 160, which leaves 40 units
    // on the right for the button, whether there is one or not.
    title_ =
        addText(*this, {ui.fonts.regular, px(textSize), textColor(options, ui.colors)},
                {.text = options.text, .x = px(textStart) - width / 2, .width = width - px(textMargins), .anchorX = 0});
    if (hasEditButton(options))
        drawEditButton(options.style == promo_code && options.button_icon ? *options.button_icon : ui.fonts.icon.edit);
}

// Recolours the title alone; the icon keeps the ink it was drawn with.
void CheckoutRow::highlight(bool isOn)
{
    title_->setColor(isOn ? ui.colors.red : ui.colors.blackLite);
}

void CheckoutRow::drawIcon(const Options& options)
{
    const double x = px(iconCentre) - ui.screen.contentWidth / 2;
    const Color ink = ui.colors.blackLite;
    const auto glyph = [&](std::string text, double size) {
        addText(*this, {ui.fonts.icons, px(size), ink}, {.text = std::move(text), .x = x});
    };
    const auto picture = [&](const char* file, double size, Color tint) {
        add<Picture>({.file = {file}, .x = x, .width = px(size), .height = px(size), .tint = tint});
    };

    switch (options.style) {
    case delivery_address:
        return glyph(glyphs::locationOutline, 50);
    case delivery_additional_info:
        return glyph(glyphs::doorbell, 50);
    case delivery_type:
        // Tinted like the title, so that a given `text_color` reaches both.
        return picture(fileOf(options.delivery_type), 40, textColor(options, ui.colors));
    case payment_type:
        return picture("app/images/wallet.png", 40, ink);
    case phone_number:
        return picture("app/images/phone.png", 44, ink);
    case user_name:
        return glyph(glyphs::person, 42);
    case document:
        return glyph(glyphs::document, 42);
    case promo_code:
        return glyph(options.icon.value_or(glyphs::priceTags), 42);
    case completion_type:
        return glyph(glyphs::clockOutline, 44);
    }
}

void CheckoutRow::drawEditButton(std::string glyph)
{
    auto& button = ui.newButton(
        *this, {.config = {.style = ui_framework::ButtonStyle::icon},
                .icon = {.text = std::move(glyph), .fontSize = px(buttonGlyphSize), .color = ui.colors.accent}});
    // The button's own width is needed here, so it is placed after it is made. With a half width
    // of 200 and a button of 40, all in units, its centre is at 200 - 8 - 20 = 172 and its right
    // edge 8 short of the screen's.
    button.setX(ui.screen.contentWidth / 2 - px(buttonMargin) - button.width() / 2);
}

} // namespace fuvo
