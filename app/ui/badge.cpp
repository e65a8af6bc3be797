/*
 * Draws a count as two texts on one spot, a dot glyph and the number over it, and adds nothing
 * when the counter is inactive or 0.
 */
#include "app/ui/badge.h"

#include "app/data/glyphs.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;

namespace {

constexpr double boxWidth = 16;

} // namespace

void addBadge(ui_framework::Ui& ui, Group& parent, const WrittenPart<int>& counter, const TextLook& usualLook,
              Point centre)
{
    if (!counter.isActive || counter.text == 0)
        return;

    const TextLook look = counter.over(usualLook);
    // Both texts use the same box, which keeps the number centred on the dot.
    Text::Options box{
        .text = glyphs::dot, .x = centre.x, .y = centre.y, .width = ui.screen.toPx(boxWidth), .align = Align::center};
    addText(parent, {ui.fonts.icons, look.fontSize, look.color}, box);
    box.text = std::to_string(counter.text);
    // Added after the dot so that it lies on top, at half its size: a dot of 16 carries a number
    // of 8.
    addText(parent, {look.font, look.fontSize / 2, white}, box);
}

} // namespace fuvo
