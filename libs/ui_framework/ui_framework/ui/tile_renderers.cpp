/*
 * Draws a tile's content from its options, in one of two layouts. Both put the panel down first,
 * because it carries the touches and the pictures and texts have to lie over it. Positions count
 * from the tile's centre, with y growing downwards. Sizes read with value() must be set by then,
 * or std::bad_optional_access is thrown.
 */
#include "ui_framework/ui/tile_renderers.h"

#include "platform/display/picture.h"
#include "platform/display/text.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/shadow.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr Color placeholderColor = white.withAlpha(0.5);
constexpr int descriptionRows = 4;

// The part's own margin and width play no role here; the caller passes the width that is left for
// the text.
Text::Options textOf(const TilePart& part, double width)
{
    return {.text = part.text.value_or(""),
            .width = width,
            .font = part.font.value_or(""),
            .fontSize = part.fontSize.value(),
            .color = part.color.value_or(white)};
}

void drawPanel(Tile& tile, const TileConfig& config, double cornerRadius)
{
    tile.add<Rect>({.width = config.width.value(),
                    .height = config.height.value(),
                    .cornerRadius = cornerRadius,
                    .fill = config.color.value_or(white)})
        .setHitTestable(true);
}

void drawImage(Ui& ui, Tile& tile, const TileOptions& options, double y)
{
    const TileImage& image = options.image;
    const std::string source = image.fileName.value_or("");
    if (source.empty()) {
        // The plain dereference of the height relies on drawVideoTile having read it with value()
        // before.
        tile.add<Rect>({.y = y, .width = image.width.value(), .height = *image.height, .fill = placeholderColor});
    } else if (image.isRemote.value_or(false)) {
        // The id also names the cached file, so tiles with different pictures need different
        // codenames or, without those, different titles.
        ui.downloadImage.get(tile, {.id = image.codename.value_or(options.title.text.value_or("")) + "_image",
                                    .url = source,
                                    .params = {.width = image.width, .height = image.height, .y = y}});
    } else {
        tile.add<Picture>({.file = {source}, .y = y, .width = image.width, .height = image.height});
    }
}

} // namespace

void drawVideoTile(Ui& ui, Tile& tile, const TileOptions& options)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    const Size size{options.config.width.value(), options.config.height.value()};
    const double imageHeight = options.image.height.value();
    const auto write = [&](const TilePart& part, double top, int rows, std::string_view heightKey) {
        if (!part.isActive.value_or(false))
            return;
        // The margin goes off both sides: a tile 200 wide with a margin of 8 leaves 184 for the
        // text.
        Text::Options text = textOf(part, size.width - 2 * part.margin.value_or(0));
        text.y = top;
        text.anchorY = 0;
        text.height = ui.helper.getRowsHeight(text.fontSize, text.font, rows, heightKey);
        tile.add<Text>(std::move(text));
    };

    ui.newShadow(tile,
                 {.width = size.width, .height = size.height, .radius = px(1), .offset = 0, .strokeWidth = px(6)});
    drawPanel(tile, options.config, px(1));
    // This lines up the top edges of picture and panel. With a panel 200 high and a picture 150
    // high, y is -25, so the picture spans -100 to 50 and the title starts px(6) below that, at 50
    // + px(6).
    drawImage(ui, tile, options, (imageHeight - size.height) / 2);
    write(options.title, imageHeight - size.height / 2 + px(6), options.title.rows.value_or(1), "title_default");
    write(options.description, px(5), descriptionRows, "description_default");
}

void drawSettingsTile(Tile& tile, const TileOptions& options)
{
    drawPanel(tile, options.config, 0);
    const double textWidth = *options.config.width - 2 * options.config.margin.value_or(0);
    auto& title = tile.add<Text>(textOf(options.title, textWidth));
    if (options.description.isActive.value_or(false)) {
        // A title alone stays centred on the row. With a description, the title's bottom edge and
        // the description's top edge meet on the centre line.
        title.setAnchorY(1);
        tile.add<Text>(textOf(options.description, textWidth)).setAnchorY(0);
    }
}

} // namespace ui_framework
