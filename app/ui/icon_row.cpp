/*
 * Lays out the symbol, title, description and badge from zero downwards inside a group, then
 * shifts the group up by half its height to centre it on the row. `drawSymbol` runs first, because
 * the title, the description and the badge are all placed from the point it returns. A row made of
 * defaults can also be built briefly on the stage just to learn its height, which is then kept in
 * the toolkit's state.
 */
#include "app/ui/icon_row.h"

#include <map>

#include "app/ui/badge.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double dimmedAlpha = 0.5;
constexpr double markerWidth = 4;
constexpr double glyphSize = 34;
constexpr double glyphShift = 8;
constexpr double imageRadius = 2;
constexpr double titleGap = 8;
constexpr double descriptionGap = 10;
constexpr double badgeRise = 10;

struct MeasuredIconRows {
    std::map<std::string, double> heights;
};

} // namespace

IconRow::Setting IconRow::getSetting(const Ui& ui)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    const double width = ui.screen.contentWidth;
    return {.width = width,
            .height = px(120),
            .imageX = -width / 2 + px(26),
            .imageSize = px(32),
            .textWidth = width - px(32),
            .title = {ui.fonts.medium, px(17), ui.colors.blackLite},
            .description = {ui.fonts.regular, px(15), ui.colors.grayDarkExtra},
            .counter = {ui.fonts.medium, px(17), ui.colors.red}};
}

double IconRow::getRowHeight(Ui& ui, const std::string& key)
{
    // `try_emplace` leaves a known key's height as it is, so a sample row is built only for a new
    // key. The key does not shape the sample; it only names the entry.
    const auto [entry, isNew] = ui.state<MeasuredIconRows>().heights.try_emplace(key);
    if (isNew) {
        auto& sample = ui.platform.stage.root().add<IconRow>(ui, {});
        entry->second = sample.height();
        sample.remove();
    }
    return entry->second;
}

IconRow::IconRow(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.config.x, options.config.y})
{
    setInactiveAlpha(dimmedAlpha);
    Setting setting = getSetting(ui);
    options.config.resize(setting);

    // The bar is placed by its centre: in a row 360 wide with a bar of 4, x = (4 - 360) / 2 =
    // -178, so it covers -180 to -176.
    if (options.marker)
        add<Rect>({.x = (px(markerWidth) - setting.width) / 2,
                   .width = px(markerWidth),
                   .height = setting.height,
                   .fill = *options.marker});

    auto& content = add<Group>();
    const Point start = drawSymbol(content, options, setting);
    // The title's box ends where the description's does, so that a long title wraps on the screen.
    Text& title = addText(content, options.title.over(setting.title),
                          {.text = options.title.text,
                           .x = start.x,
                           .y = start.y,
                           .width = setting.textWidth / 2 - start.x,
                           .anchorX = 0});
    title.setVisible(options.title.isActive);
    // Created even when inactive and then hidden, because `description()` dereferences this
    // pointer. A hidden title still counts in its position.
    description_ = &addText(content, options.description.over(setting.description),
                            {.text = options.description.text,
                             .y = start.y + title.height() / 2 + px(descriptionGap),
                             .width = setting.textWidth,
                             .anchorY = 0});
    description_->setVisible(options.description.isActive);
    // Taking the title's gap off again puts the badge at the symbol's right edge.
    addBadge(ui, content, options.counter, setting.counter, {start.x - px(titleGap), start.y - px(badgeRise)});
    content.setY(-content.height() / 2);
}

Point IconRow::drawSymbol(Group& content, const Options& options, const Setting& setting)
{
    const double size = setting.imageSize;
    if (options.icon) {
        const Text& glyph = addText(content, {ui.fonts.icons, px(glyphSize), ui.colors.black},
                                    {.text = *options.icon,
                                     .x = setting.imageX - px(glyphShift),
                                     .y = size / 2 + px(glyphShift),
                                     .anchorX = 0});
        return {glyph.x() + glyph.width() + px(titleGap), glyph.y()};
    }

    const Image& image = options.image;
    const Point centre{setting.imageX, size / 2};
    // Without a picture the title moves to the left edge of the text area, but keeps the height it
    // has beside a picture.
    if (!image.isActive || image.fileName.empty())
        return {-setting.textWidth / 2, centre.y};

    // Holds the picture's place while it is on its way.
    content.add<Rect>({.x = centre.x, .y = centre.y, .width = size, .height = size}).setVisible(false);
    // Only a resource gets the tint; with an `id` the colour is not used.
    if (image.id.empty())
        content.add<Picture>({.file = {image.fileName},
                              .x = centre.x,
                              .y = centre.y,
                              .width = size,
                              .height = size,
                              .tint = image.color.value_or(white)});
    else
        addRemotePicture(
            ui, content, {image.fileName, image.id},
            {.width = size, .height = size, .x = centre.x, .y = centre.y, .radius = px(imageRadius), .fade = true});
    // In a row 360 wide at one pixel per unit, the picture's centre is at -180 + 26 = -154, so the
    // title starts at -154 + 16 + 8 = -130 and is 164 + 130 = 294 wide.
    return {centre.x + size / 2 + px(titleGap), centre.y};
}

} // namespace fuvo
