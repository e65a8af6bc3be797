/*
 * Draws a code on a card over a half-transparent backdrop. All parts are children of one
 * component, so a single remove() takes the overlay away.
 */
#include "app/scenes/order/big_code.h"

#include "platform/display/shape.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/press.h"

namespace fuvo {

using namespace platform;

namespace {

constexpr Color backdropColor = black.withAlpha(0.5);
constexpr double margin = 16;
constexpr double cardHeight = 220;
constexpr double cardRadius = 12;
constexpr double codeSize = 110;

} // namespace

BigCode::BigCode(Placement placement, ui_framework::Ui& toolkit, const std::string& code)
    : Component(placement, toolkit, {toolkit.screen.contentWidth / 2, toolkit.screen.contentHeight / 2})
{
    const double cardWidth = ui.screen.contentWidth - 2 * px(margin);
    add<Rect>({.width = ui.screen.contentWidth, .height = ui.screen.contentHeight, .fill = backdropColor});
    add<Rect>({.width = cardWidth, .height = px(cardHeight), .cornerRadius = px(cardRadius)});
    // The text may use the card's width less a margin on both sides: with px(16) = 16, a 288 wide
    // card leaves 256.
    shrinkToFit(addText(*this, {ui.fonts.bold, px(codeSize), ui.colors.black}, {.text = code}),
                cardWidth - 2 * px(margin));

    // Taps are claimed as well as touches, so that neither passes to what lies below.
    onTap([](const TapEvent&) { return true; });
    onTouch([this](const TouchEvent& event) {
        if (ui_framework::performs(event.phase))
            remove();
        return true;
    });
}

} // namespace fuvo
