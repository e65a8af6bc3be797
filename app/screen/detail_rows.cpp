/*
 * Builds list items whose height is worked out in advance and whose callback draws the row when
 * the list asks for it. Texts are measured and drawn at the same detailTextWidth(), so the two
 * must change together or rows will clip or gape. Callbacks copy their texts and looks; those that
 * need the Ui keep a reference, so it has to outlive the rows.
 */
#include "app/screen/detail_rows.h"

#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double margin = 16;
constexpr double textMargins = 48;
constexpr double descriptionPadding = 24;
constexpr double descriptionSize = 16;
constexpr double barWidth = 2;

double heightOf(Ui& ui, const std::string& text, const TextLook& look)
{
    return ui.helper.getTextHeight(text, look.fontSize, look.font, detailTextWidth(ui));
}

} // namespace

double detailTextWidth(const Ui& ui)
{
    return ui.screen.contentWidth - ui.screen.toPx(textMargins);
}

// Negative, because x counts from the row's centre: a content width of 375 at a scale of 1 gives
// 16 - 187.5 = -171.5.
double detailLeftEdge(const Ui& ui)
{
    return ui.screen.toPx(margin) - ui.screen.contentWidth / 2;
}

ScrollItemOptions blankRow(double height)
{
    return {.height = height, .onRender = [](ScrollRow&) {}};
}

ScrollItemOptions pictureRow(Ui& ui, const File& file)
{
    const double side = ui.screen.contentWidth;
    return {.height = side, .onRender = [&ui, side, picture = RemotePicture::of(file)](ScrollRow& row) {
                addRemotePicture(ui, row, picture, {.width = side, .height = side, .fade = true});
            }};
}

ScrollItemOptions descriptionRow(Ui& ui, const std::string& text)
{
    const TextLook look{ui.fonts.regular, ui.screen.toPx(descriptionSize), ui.colors.grayDarkExtra};
    const double height = heightOf(ui, text, look);
    const auto draw = [=, &ui](ScrollRow& row) {
        const double left = detailLeftEdge(ui);
        row.add<Rect>(
            {.x = left, .width = ui.screen.toPx(barWidth), .height = height, .anchorX = 0, .fill = ui.colors.primary});
        // Anchored at its right end, the text runs from 171.5 back by 327 to -155.5 in that
        // example, 16 to the right of the bar's left edge.
        addText(row, look, {.text = text, .x = -left, .width = detailTextWidth(ui), .anchorX = 1});
    };
    return {.height = height + ui.screen.toPx(descriptionPadding), .onRender = draw};
}

ScrollItemOptions paragraphRow(Ui& ui, const std::string& text, const TextLook& look, double padding, Align align)
{
    const double width = detailTextWidth(ui);
    // A left-aligned text is still placed by its centre: -171.5 + 163.5 = -8 puts its left edge on
    // the margin.
    const Text::Options paragraph{
        .text = text, .x = align == Align::left ? detailLeftEdge(ui) + width / 2 : 0, .width = width, .align = align};
    return {.height = heightOf(ui, text, look) + ui.screen.toPx(padding),
            .onRender = [look, paragraph](ScrollRow& row) { addText(row, look, paragraph); }};
}

} // namespace fuvo
