/*
 * Holds the default texts, sizes and colours of a notice column for either phone look, and the two
 * helpers that draw its picture and stack its parts. The column runs downwards from 0: the picture
 * has its top edge there, and each further part is placed under the one before.
 */
#include "ui_framework/ui/notice.h"

#include "ui_framework/theme.h"
#include "ui_framework/ui/inherit.h"

namespace ui_framework {

using namespace platform;

NoticeStyle::NoticeStyle(const Theme& theme, bool isIos, std::optional<double> width)
{
    const Screen& screen = theme.screen;
    const double fullWidth = screen.contentWidth - screen.toPx(24);
    // Design units: the picture is a square, smaller on iOS.
    const double imageSide = screen.toPx(isIos ? 96 : 128);
    image = {.fileName = "",
             .width = imageSide,
             .height = imageSide,
             .color = isIos ? theme.colors.grayDarkExtra : theme.config.primaryColor};
    title = {.text = "No results found.",
             .font = std::string{systemFontBold},
             .fontSize = screen.toPx(isIos ? 22 : 24),
             .color = theme.colors.blackLite,
             .width = width.value_or(fullWidth),
             .align = Align::center};
    description = {.text = "We can't find any items matching your search.",
                   .font = std::string{systemFont},
                   .fontSize = screen.toPx(isIos ? 16 : 18),
                   .color = isIos ? theme.colors.grayDarkExtra : theme.colors.grayDark,
                   .width = width.value_or(fullWidth),
                   .align = Align::center};
    // The caller's width narrows the texts alone; the button keeps the full width.
    button = {.config = {.width = fullWidth}, .label = {.text = "Try again"}};
}

Picture& drawNoticeImage(Group& column, NoticeImage image, const NoticeImage& style)
{
    // isActive is not inherited or checked here, so the caller decides whether to draw at all. The
    // style has to supply all four values, as they are dereferenced below.
    inherit(image, style, &NoticeImage::fileName, &NoticeImage::width, &NoticeImage::height, &NoticeImage::color);
    return column.add<Picture>({.file = {*image.fileName},
                                .y = *image.height / 2,
                                .width = image.width,
                                .height = image.height,
                                .tint = *image.color});
}

void placeUnder(Node& node, const Node& above, double gap)
{
    // Counts on both nodes being centred on their y. With the upper one at 64 and 128 high, a gap
    // of 8 and a node 30 high, y is 64 + 64 + 8 + 15 = 151. A later change of either height calls
    // for placing it again.
    node.setY(above.y() + above.height() / 2 + gap + node.height() / 2);
}

} // namespace ui_framework
