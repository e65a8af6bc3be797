/*
 * Lays a heading out in one row: the title from the left margin, the icon right behind it and an
 * optional arrow at the right margin. The constructor creates the texts first, because the room
 * for the title follows from their measured widths. `rowHeight` needs no heading, so a list can
 * ask for the height before it draws one; both take the font from `titleLook`.
 */
#include "app/screen/feed/feed_title.h"

#include <algorithm>
#include <cmath>

#include "app/data/glyphs.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/row_options.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double sideMargin = 16;
constexpr double rowPadding = 16;
constexpr double titleSize = 20;
constexpr double iconSize = 23;
constexpr double iconGap = 8;
constexpr double moreSize = 22;

TextLook titleLook(const Ui& ui, const FeedTitle::Options& options)
{
    return {ui.fonts.bold, options.fontSize.value_or(ui.screen.toPx(titleSize)),
            options.color.value_or(ui.colors.black)};
}

} // namespace

FeedTitle::FeedTitle(Placement placement, Ui& toolkit, const Options& options) : Component(placement, toolkit)
{
    const TextLook look = titleLook(ui, options);
    // Places are counted from the middle: with a content width of 360 and unscaled sizes, the
    // margins lie at -164 and 164.
    const double edge = ui.screen.contentWidth / 2 - px(sideMargin);
    Text& title = addText(*this, look, {.text = ui.string_util.upper(options.title), .x = -edge, .anchorX = 0});
    Text& icon = addText(*this, {ui.fonts.icons, px(iconSize), options.iconColor.value_or(ui.colors.primary)},
                         {.text = options.icon, .anchorX = 0});

    double room = 2 * edge - px(iconGap) - icon.width();
    if (options.is_more) {
        const Text& more = addText(*this, {ui.fonts.icons, px(moreSize), look.color},
                                   {.text = glyphs::arrowForward, .x = edge, .anchorX = 1});
        room -= px(iconGap) + more.width();
    }
    // The backend names lists and sections, at any length.
    if (title.width() > room)
        title.setFontSize(std::floor(look.fontSize * room / title.width()));
    // Placed last, as the title's width is final only now.
    icon.setX(-edge + title.width() + px(iconGap));
}

double FeedTitle::rowHeight(Ui& ui, const Options& options)
{
    const double usual = ui.getRowSettings(RowStyle::settingsCategory).config.height.value();
    // One more than the line breaks, so an empty title still counts as one line.
    const int lines = static_cast<int>(std::ranges::count(options.title, '\n')) + 1;
    return std::max(usual, linesHeight(ui, titleLook(ui, options), lines)) + ui.screen.toPx(rowPadding);
}

} // namespace fuvo
