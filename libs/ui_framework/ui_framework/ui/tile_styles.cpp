/*
 * Holds the tile styles of each look and turns a tile's partial options into complete ones. A tile
 * goes through complete(), which picks the look and the named style and fills the gaps, and the
 * renderer name this leaves in the config is what rendererOf() looks up. The built-in styles are
 * computed from the theme once, in the constructor. getSetting() and extend() change the stored
 * styles, which affects the tiles completed afterwards, since those already completed hold copies.
 */
#include "ui_framework/ui/tile_styles.h"

#include <stdexcept>

#include "ui_framework/ui.h"
#include "ui_framework/ui/inherit.h"
#include "ui_framework/ui/tile_renderers.h"

namespace ui_framework {

using namespace platform;

namespace {

using Styles = std::map<std::string, TileOptions>;

constexpr auto defaultStyle = "default";
constexpr auto videoRenderer = "video";
constexpr auto settingsRenderer = "androidSettings";
constexpr Color panelColor = Color::fromBytes(54, 71, 79);
constexpr double videosAcross = 4;
constexpr double postersAcross = 6;
constexpr double posterRatio = 1.5;

// The height is a whole number: a width of 320 gives 180, and 460 gives 258.75, rounded to 259.
double sixteenToNine(double width)
{
    return roundHalfUp(width * 9 / 16);
}

// What the options set themselves wins over the style. Only the fields listed here are handed
// down, so a field added to one of the option structs stays empty until it is listed too. The look
// and the style name are left out, as they select the style and are not part of what it gives.
TileOptions completed(TileOptions options, const TileOptions& style)
{
    using Own = TileOptions;
    using Config = TileConfig;
    using Image = TileImage;
    using Part = TilePart;
    inherit(options.config, style.config, &Config::renderer, &Config::x, &Config::y, &Config::width, &Config::height,
            &Config::minWidth, &Config::maxWidth, &Config::heightTwoRows, &Config::margin, &Config::color,
            &Config::activeColor, &Config::touchCallback);
    inherit(options.image, style.image, &Image::fileName, &Image::codename, &Image::width, &Image::height,
            &Image::isRemote);
    // The loop runs over pointers to members, so the six parts of a tile share one list of fields.
    for (const auto part :
         {&Own::title, &Own::description, &Own::switchControl, &Own::arrow, &Own::button, &Own::line}) {
        inherit(options.*part, style.*part, &Part::text, &Part::font, &Part::fontSize, &Part::color, &Part::rows,
                &Part::margin, &Part::width, &Part::height, &Part::align, &Part::isActive);
    }
    return options;
}

Styles tvStyles(const Theme& theme)
{
    const auto px = [&](double units) { return theme.screen.toPx(units); };
    // The gap between neighbours comes off each share: with a content width of 1920 and px(20)
    // equal to 20, a video is 1920 / 4 - 20 = 460 wide and a poster 1920 / 6 - 20 = 300.
    const double videoWidth = theme.screen.contentWidth / videosAcross - px(20);
    const double posterWidth = theme.screen.contentWidth / postersAcross - px(20);

    // The panel is taller than its picture to make room for the title. At a width of 460, with
    // px() changing nothing, the picture is 259 high and the panel, computed from 460 + 80, is
    // 304, which leaves 45 below the picture.
    const TileOptions video{
        .config = {.renderer = videoRenderer,
                   .x = 0,
                   .y = 0,
                   .width = videoWidth,
                   .height = sixteenToNine(videoWidth + px(80)),
                   .minWidth = px(36),
                   .margin = 0,
                   .color = panelColor,
                   .activeColor = theme.config.primaryColor},
        .image = {.fileName = "", .width = videoWidth, .height = sixteenToNine(videoWidth), .isRemote = true},
        .title = {.text = "",
                  .font = theme.fonts.medium,
                  .fontSize = px(14),
                  .color = theme.colors.white,
                  .rows = 1,
                  .margin = px(8),
                  .isActive = true},
        .description = {.text = "",
                        .font = theme.fonts.light,
                        .fontSize = px(16),
                        .color = theme.colors.black,
                        .margin = px(16),
                        .isActive = true}};
    // Only the differences from the video style are given; the rest, renderer included, comes from
    // completed(). A poster 300 wide has a picture 450 high and a panel px(40) higher.
    const TileOptions poster{.config = {.width = posterWidth, .height = posterWidth * posterRatio + px(40)},
                             .image = {.width = posterWidth, .height = posterWidth * posterRatio},
                             .description = {.isActive = false}};
    // Panel and picture have the same height here, which leaves no strip for texts, so both are
    // switched off.
    const TileOptions banner{.config = {.height = sixteenToNine(videoWidth), .color = white},
                             .title = {.isActive = false},
                             .description = {.isActive = false}};
    // The merge happens now and by value, so changing the default style later through getSetting()
    // does not reach the other two.
    return {{defaultStyle, video}, {"vod", completed(poster, video)}, {"banner_small", completed(banner, video)}};
}

// Serves both phone looks, which differ in row heights, title font and the colour of the line.
Styles phoneStyles(const Theme& theme, Look look)
{
    const auto px = [&](double units) { return theme.screen.toPx(units); };
    const bool isIos = look == Look::ios;
    const double width = theme.screen.contentWidth;
    const double height = px(isIos ? 44 : 64);
    const std::string& font = isIos ? theme.fonts.button.font : theme.fonts.regular;

    // The title has no isActive because drawSettingsTile draws it in any case; the description
    // shows only once a tile activates it.
    const TileOptions row{
        .config = {.renderer = settingsRenderer,
                   .width = width,
                   .height = height,
                   .maxWidth = width,
                   .heightTwoRows = px(isIos ? 59 : 79),
                   .margin = px(16),
                   .color = theme.colors.transparent},
        .title = {.text = "title", .font = font, .fontSize = px(17), .color = theme.colors.blackLite, .width = width},
        .description =
            {.text = "", .font = font, .fontSize = px(15), .color = theme.colors.grayDarkExtra, .isActive = false},
        .switchControl = {.isActive = false},
        .arrow = {.isActive = false},
        .button = {.text = "flat",
                   .font = theme.fonts.button.font,
                   .fontSize = px(theme.fonts.button.fontSize),
                   .color = theme.config.primaryColor,
                   .margin = px(32),
                   .height = height,
                   .isActive = false},
        .line = {.color = isIos ? theme.colors.grayDark : theme.colors.gray,
                 .height = px(1),
                 .align = "bottom",
                 .isActive = false}};
    return {{defaultStyle, row}};
}

} // namespace

// The theme is read right here, so the Ui must be able to give it before this object is made. The
// video renderer keeps a reference to the Ui, not a copy, and the Ui has to outlive it.
TileStyles::TileStyles(Ui& ui)
    : ui_(ui),
      styles_{{Look::tv, tvStyles(ui.theme())},
              {Look::android, phoneStyles(ui.theme(), Look::android)},
              {Look::ios, phoneStyles(ui.theme(), Look::ios)}},
      renderers_{{videoRenderer, std::bind_front(drawVideoTile, std::ref(ui))}, {settingsRenderer, drawSettingsTile}}
{
}

// The look and style that were settled on are written back, so the result names them even when the
// caller left them out.
TileOptions TileStyles::complete(TileOptions options) const
{
    options.look = tvLookAndroidFirst(options.look, ui_.config);
    options.config.style = options.config.style.value_or(defaultStyle);
    const Styles& styles = styles_.at(*options.look);
    if (const auto found = styles.find(*options.config.style); found != styles.end())
        return completed(std::move(options), found->second);

    // The names come in the map's sorted order; for the built-in TV styles the list reads
    // "banner_small, default, vod, ".
    std::string message = "This style is not valid. Valid styles: ";
    for (const auto& entry : styles)
        message.append(entry.first).append(", ");
    throw std::invalid_argument(message);
}

// The reference points into the map. It survives the registration of other names, but extend()
// with the same name replaces the function behind it.
const TileRenderer& TileStyles::rendererOf(const TileOptions& options) const
{
    const auto found = renderers_.find(options.config.renderer.value_or(""));
    if (found == renderers_.end())
        throw std::invalid_argument("the tile's config.renderer names no renderer");
    return found->second;
}

// Only the look and the style name of the options are read. The result is the stored style itself,
// so writing to it changes each later tile of that look and style.
TileOptions& TileStyles::getSetting(const TileOptions& options)
{
    const Look look = tvLookAndroidFirst(options.look, ui_.config);
    const std::string name = options.config.style.value_or(defaultStyle);
    Styles& styles = styles_.at(look);
    if (const auto found = styles.find(name); found != styles.end())
        return found->second;

    ui_.print(look == Look::tv ? "android tv style" : look == Look::android ? "android style" : "ios style");
    ui_.print(name);
    throw std::invalid_argument("This style is not defined!");
}

// One name registers both the style and its renderer, replacing what had that name. Styles are
// kept per look but renderers are not, so a name used in two looks ends up with the renderer given
// last. The style is stored as it comes, without gaps being filled from the default one, and its
// config.renderer must itself hold a registered name.
void TileStyles::extend(TileRenderer renderer, TileOptions style)
{
    if (!style.config.style)
        throw std::invalid_argument("You have to provide at least style name");
    // The name is copied and the look is read before the style is moved into the table, since both
    // come from it.
    const std::string name = *style.config.style;
    const Look look = tvLookAndroidFirst(style.look, ui_.config);
    styles_[look][name] = std::move(style);
    renderers_[name] = std::move(renderer);
}

} // namespace ui_framework
