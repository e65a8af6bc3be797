/*
 * Builds the tables of default row options for the two phone looks and fills the gaps in a
 * caller's options from them. Each look starts from one full standard style, and its other styles
 * are small sets of differences completed from that one at construction. A row's options then pass
 * through complete(), which picks an entry by look and style name and copies in whatever was left
 * empty. set() writes to the same tables, so it affects rows completed afterwards.
 */
#include "ui_framework/ui/row_styles.h"

#include <stdexcept>

#include "ui_framework/theme.h"
#include "ui_framework/ui/inherit.h"

namespace ui_framework {

using namespace platform;

namespace {

using Styles = std::map<RowStyle, RowOptions>;

// Fields set in `options` win and `style` only fills the empty ones, so the argument order decides
// which side prevails. A new field that styles should supply must be listed here. `look`,
// `config.style`, `config.isActive` and `debug` are not listed and stay as `options` has them.
RowOptions completed(RowOptions options, const RowOptions& style)
{
    // The switch is inherited as a whole: options that bring their own switch take no single
    // fields from the style's.
    inherit(options, style, &RowOptions::switchControl);
    inherit(options.config, style.config, &RowConfig::renderer, &RowConfig::x, &RowConfig::y, &RowConfig::width,
            &RowConfig::height, &RowConfig::margin, &RowConfig::color, &RowConfig::touchCallback);
    inherit(options.title, style.title, &RowTitle::isActive, &RowTitle::text, &RowTitle::font, &RowTitle::fontSize,
            &RowTitle::color, &RowTitle::width, &RowTitle::align, &RowTitle::y, &RowTitle::upper);
    inherit(options.description, style.description, &RowDescription::isActive, &RowDescription::text,
            &RowDescription::font, &RowDescription::fontSize, &RowDescription::color, &RowDescription::align);
    inherit(options.button, style.button, &RowButton::isActive, &RowButton::style, &RowButton::text, &RowButton::icon,
            &RowButton::font, &RowButton::fontSize, &RowButton::color, &RowButton::margin, &RowButton::align,
            &RowButton::x, &RowButton::touchCallback);
    inherit(options.arrow, style.arrow, &RowArrow::isActive, &RowArrow::text, &RowArrow::font, &RowArrow::fontSize,
            &RowArrow::color, &RowArrow::margin);
    inherit(options.line, style.line, &RowLine::isActive, &RowLine::height, &RowLine::color, &RowLine::align);
    return options;
}

/// The standard style, from which the others differ a little. It fills every field that drawing needs.
RowOptions standardStyle(const Theme& theme, double height, const std::string& font, Color lineColor)
{
    const Screen& screen = theme.screen;
    // Sizes become pixels here, so completing a row later only copies numbers. The switch, the
    // callbacks and the button's style, icon, alignment and x stay empty, so they can still be
    // empty after completion.
    return {
        .config = {.renderer = RowDrawing::androidSettings,
                   .x = 0,
                   .y = 0,
                   .width = screen.contentWidth,
                   .height = screen.toPx(height),
                   .margin = screen.toPx(16),
                   .color = theme.colors.transparent},
        .title = {.isActive = false,
                  .text = "title",
                  .font = font,
                  .fontSize = screen.toPx(17),
                  .color = theme.colors.blackLite,
                  .width = screen.contentWidth,
                  .align = Align::left,
                  .y = 0,
                  .upper = false},
        .description = {.isActive = false,
                        .text = "",
                        .font = font,
                        .fontSize = screen.toPx(15),
                        .color = theme.colors.grayDarkExtra,
                        .align = Align::left},
        .button = {.isActive = false,
                   .text = "flat",
                   .font = theme.fonts.button.font,
                   .fontSize = screen.toPx(theme.fonts.button.fontSize),
                   .color = theme.config.primaryColor,
                   .margin = screen.toPx(32)},
        .arrow = {.isActive = false,
                  .text = "",
                  .font = theme.fonts.icons,
                  .fontSize = screen.toPx(24),
                  .color = theme.colors.grayDark,
                  .margin = screen.toPx(18)},
        .line = {.isActive = false, .height = screen.toPx(1), .color = lineColor, .align = RowEdge::bottom},
    };
}

Styles stylesFrom(const RowOptions& standard, RowOptions category, RowOptions settings)
{
    settings.button.align = Align::right;
    // The derived styles are full copies, not links: a later set() on the standard style leaves
    // the other three as they are.
    return {{RowStyle::standard, standard},
            {RowStyle::settingsCategory, completed(std::move(category), standard)},
            {RowStyle::settings, completed(std::move(settings), standard)},
            {RowStyle::withActions, completed({.config = {.renderer = RowDrawing::withActions}}, standard)}};
}

Styles androidStyles(const Theme& theme)
{
    const Screen& screen = theme.screen;
    const RowOptions category{.config = {.height = screen.toPx(44)},
                              .title = {.font = theme.fonts.medium,
                                        .fontSize = screen.toPx(18),
                                        .color = theme.colors.grayDarkExtra,
                                        .y = screen.toPx(8)}};
    // With no differences given, the settings style equals the standard one apart from the button
    // alignment added by stylesFrom().
    return stylesFrom(standardStyle(theme, 64, theme.fonts.regular, theme.colors.gray), category, {});
}

Styles iosStyles(const Theme& theme)
{
    const Screen& screen = theme.screen;
    const std::string& regular = theme.fonts.regular;
    const RowOptions category{
        .config = {.height = screen.toPx(36), .color = theme.colors.gray},
        .title = {.font = regular, .fontSize = screen.toPx(12), .color = theme.colors.grayDarkExtra},
        .line = {.isActive = true}};
    // The arrow is on in this style, so a settings row without one needs an explicit `isActive =
    // false`; an empty value would take the style's.
    const RowOptions settings{
        .title = {.font = regular, .fontSize = screen.toPx(14)},
        .description = {.font = regular, .fontSize = screen.toPx(12), .color = theme.colors.blackLite},
        .arrow = {.isActive = true, .text = theme.fonts.icon.arrow_right}};
    return stylesFrom(standardStyle(theme, 44, theme.fonts.button.font, theme.colors.grayDark), category, settings);
}

} // namespace

RowStyles::RowStyles(const Theme& theme)
    : config_(theme.config), styles_{{Look::android, androidStyles(theme)}, {Look::ios, iosStyles(theme)}}
{
}

RowOptions RowStyles::complete(RowOptions options) const
{
    // Looked up before `options` is moved from, because the lookup reads its look and style name.
    const RowOptions& style = get(options.config.style.value_or(RowStyle::standard), phoneLook(options.look, config_));
    return completed(std::move(options), style);
}

const RowOptions& RowStyles::get(RowStyle style, std::optional<Look> look) const
{
    return styles_.at(phoneLookAndroidFirst(look, config_)).at(style);
}

void RowStyles::set(RowOptions changes)
{
    if (!changes.config.style)
        throw std::invalid_argument("style is required");
    if (!changes.look)
        throw std::invalid_argument("row: setStyle. provide, isTv, isAndroid, isIos");

    RowOptions& style = styles_.at(phoneLook(changes.look, config_)).at(*changes.config.style);
    // The new fields win and the old style fills the rest: one call that sets a height of 80 and a
    // second that sets only a colour leave a style with both. A field can thus be replaced but not
    // emptied.
    style = completed(std::move(changes), style);
}

} // namespace ui_framework
