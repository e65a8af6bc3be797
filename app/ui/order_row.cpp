/*
 * Composes an order card from a logo or icon, a column of text lines, an unread badge and, for
 * running orders, a time block. The constructor first settles sizes in `setting_`, which the
 * drawing methods then read, so they must run after that. Coordinates count from the card's
 * centre, with y growing downwards. The order's status appears either in the text column or in the
 * time block, depending on whether the order is running.
 */
#include "app/ui/order_row.h"

#include "app/ui/badge.h"
#include "platform/core/utf8.h"
#include "platform/display/picture.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double outlineWidth = 1;
constexpr double margin = 8;
constexpr double logoTop = 10;
constexpr double iconSize = 56;
constexpr double nameGap = 16;
constexpr double nameMargins = 32;
constexpr double lineGap = 4;
constexpr double timeMargins = 16;
constexpr double timeOverlap = 4;

} // namespace

OrderRow::Setting OrderRow::getSetting(const Ui& ui)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    return {.width = ui.screen.contentWidth - px(16),
            .height = px(116),
            .radius = px(6),
            .image = {px(100), px(100), px(6)},
            .name = {ui.fonts.semi_bold, px(16), ui.colors.black},
            .info = {ui.fonts.regular, px(12), ui.colors.grayDarkExtra},
            .time1 = {ui.fonts.bold, px(28), ui.colors.blackLite},
            .time2 = {ui.fonts.regular, px(14), ui.colors.grayDarkExtra},
            .counter = {ui.fonts.regular, px(17), ui.colors.red}};
}

OrderRow::OrderRow(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.config.x, options.config.y}), setting_(getSetting(ui))
{
    options.config.resize(setting_);
    setting_.image = options.image.over(setting_.image);
    const PictureLook& logo = setting_.image;
    // For a card 344 wide with a logo of 100, in design units: -172 + 8 + 100 = -64. The logo is
    // then centred at -114 and the texts start at -48.
    const double logoRight = -setting_.width / 2 + px(margin) + logo.width;

    if (options.marker)
        add<Rect>({.width = setting_.width,
                   .height = setting_.height,
                   .cornerRadius = setting_.radius,
                   .fill = transparent,
                   .stroke = *options.marker,
                   .strokeWidth = px(outlineWidth)});
    // The vertical term puts the logo's top 10 units below the card's top: with heights of 100 and
    // 116 the centre is at -8 + 10 = 2.
    drawImage(options.image, {logoRight - logo.width / 2, (logo.height - setting_.height) / 2 + px(logoTop)});
    drawInfo(options, logoRight + px(nameGap));
    addBadge(ui, *this, options.counter, setting_.counter, {logoRight, -logo.height / 2});
    if (isRunning(options.orderStatus))
        drawTimeBlock(options);
}

// A remote picture fills the logo box, while a local icon has a fixed size whatever the box. A
// placeholder serves only a remote picture here: without a remote or local one nothing is drawn.
void OrderRow::drawImage(const PicturePart& image, Point centre)
{
    ImageParams loading = image.loading(setting_.image, centre.y);
    // `loading` fills in only the vertical place, so the horizontal one has to be added before the
    // picture is requested.
    loading.x = centre.x;
    if (image.remote)
        addRemotePicture(ui, *this, image.remote, std::move(loading));
    else if (!image.localFileName.empty())
        add<Picture>({.file = {image.localFileName},
                      .x = centre.x,
                      .width = px(iconSize),
                      .height = px(iconSize),
                      .tint = ui.colors.blackLite});
}

void OrderRow::drawInfo(const Options& options, double left)
{
    // With the sizes above this is 344 - 100 - 32 = 212, so lines starting at -48 end at 164, 8
    // units short of the card's right edge.
    const double width = setting_.width - setting_.image.width - px(nameMargins);
    auto& column = add<Group>();
    double top = 0;
    const auto write = [&](const TextPart& part, const TextLook& look) {
        const Text& line =
            addText(column, part.over(look),
                    {.text = part.text, .x = left, .y = top, .width = width, .anchorX = 0, .anchorY = 0});
        // Moves on by the height the line really took, so a name that wraps pushes the later lines
        // down instead of being covered by them.
        top += line.height() + px(lineGap);
    };

    // A copy, since the options are const. The UTF-8 conversion also reaches letters outside
    // ASCII, and a given title replaces the result without being capitalised.
    TextPart name = options.name;
    name.text = utf8::upper(name.text);
    write(options.title.value_or(name), setting_.name);
    write(options.order_id, setting_.info);
    if (options.products)
        write(*options.products, setting_.info);
    // A running order shows its status in the time block, so writing it here as well would show it
    // twice.
    if (!isRunning(options.orderStatus) && !options.status.text.empty())
        write(options.status, setting_.info);
    // Done last because centring needs the finished column's height. Without a title the column
    // starts 8 units below the card's top edge: 8 - 58 = -50 for a height of 116.
    column.setY(options.title ? -column.height() / 2 : px(margin) - setting_.height / 2);
}

void OrderRow::drawTimeBlock(const Options& options)
{
    const auto write = [this](const TextPart& part, const TextLook& look, double y, double anchorY) {
        addText(*this, part.over(look),
                {.text = part.text,
                 .y = y,
                 .width = setting_.width - px(timeMargins),
                 .anchorY = anchorY,
                 .align = Align::center});
    };

    // The middle of the card's lower half: 29 for a height of 116.
    const double centre = setting_.height / 4;
    // On a second line the time would run into the lines above it.
    Text& time = addText(*this, options.time1.over(setting_.time1), {.text = options.time1.text, .y = centre});
    shrinkToFit(time, setting_.width - px(timeMargins));
    // Measured after the shrinking, so the neighbours close up around the final text. For a time
    // 34 high it is 17 - 4 = 13: the status ends at 29 - 13 = 16 and the second time starts at 42,
    // each reaching 4 units into the time's own box.
    const double reach = time.height() / 2 - px(timeOverlap);
    write(options.status, setting_.info, centre - reach, 1);
    write(options.time2, setting_.time2, centre + reach, 0);
}

} // namespace fuvo
