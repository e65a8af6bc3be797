/*
 * Holds the default options of the button styles for the Android, iOS and TV looks and fills a
 * caller's options from them. Most styles are written as a few changes laid over another style,
 * with `completed` as the one merging step: what is given wins, what is empty is inherited. The
 * same step serves when a button is made and when a style is changed, so a changed style is simply
 * a new set of defaults. A look and style with no entry end in an exception from `find`, which
 * lists the styles that the look has.
 */
#include "ui_framework/ui/button_styles.h"

#include <array>
#include <stdexcept>

#include "ui_framework/theme.h"
#include "ui_framework/ui/inherit.h"

namespace ui_framework {

using namespace platform;
using namespace std::chrono_literals;

namespace {

using Styles = std::map<ButtonStyle, ButtonOptions>;

/// In the order of `ButtonStyle`.
constexpr std::array styleNames{"flat", "flat_fill", "raised",  "raised_fill", "float",
                                "icon", "back",      "default", "settings"};

constexpr auto androidPlus = "\uF2C7";

// Takes font and size from the theme's text style but the colour from the caller. `isActive` stays
// empty, so renderers that test it leave the label out until someone sets it.
ButtonLabel labelIn(const Theme& theme, const TextStyle& style, std::string text, Color color)
{
    return {.text = std::move(text), .font = style.font, .fontSize = theme.screen.toPx(style.fontSize), .color = color};
}

/// A glyph in the theme's second colour, drawn by every renderer that has an icon.
ButtonIcon glyph(const Theme& theme, std::string text, double fontSize)
{
    // `isActive` has to be set, because `drawIcon` otherwise prints a warning instead of drawing
    // the glyph.
    return {.text = std::move(text),
            .font = theme.fonts.icons,
            .fontSize = theme.screen.toPx(fontSize),
            .color = theme.config.secondaryColor,
            .isActive = true};
}

// The first argument of `completed` wins, so `config` may replace the renderer, margin or colour
// given in the second. The label gets the same glyph at its own size but no `isActive`, so by
// default the icon alone is drawn.
ButtonOptions floatingStyle(const Theme& theme, ButtonConfig config, const std::string& plus, double labelSize)
{
    return completed({.config = std::move(config), .icon = glyph(theme, plus, theme.fonts.back.iconFontSize)},
                     {.config = {.renderer = ButtonRenderer::floating, .margin = 0, .color = theme.config.primaryColor},
                      .label = {.text = plus,
                                .font = theme.fonts.icons,
                                .fontSize = theme.screen.toPx(labelSize),
                                .color = theme.config.secondaryColor,
                                .align = Align::center},
                      .icon = {.align = Align::center}});
}

// The styles form a chain, each handing down what the next does not name: `base`, `flat`,
// `flatFill`, `raised`, `raisedFill`. So `raisedFill` has its own colour, the shadow of `raised`,
// the minimum width of `flatFill`, the corners of `flat` and the height of `base`. A change to an
// early link reaches all the later ones.
Styles androidStyles(const Theme& theme)
{
    const auto px = [&](double units) { return theme.screen.toPx(units); };
    const Color primary = theme.config.primaryColor;
    const Color secondary = theme.config.secondaryColor;
    const double iconSize = theme.fonts.back.iconFontSize;

    // Leaves out the renderer, which every style built on it has to name or inherit, since drawing
    // dereferences it.
    const ButtonOptions base{.config = {.width = fitContent,
                                        .height = px(36),
                                        .minWidth = px(36),
                                        .margin = px(16),
                                        .color = theme.colors.transparent,
                                        .touchEffect = TouchEffect::ripple}};
    const auto flat = completed(
        {.config = {.renderer = ButtonRenderer::standard, .maxWidth = theme.screen.contentWidth, .cornerRadius = px(2)},
         .label = labelIn(theme, theme.fonts.button, "flat", primary)},
        base);
    const auto flatFill = completed(
        {.config = {.minWidth = px(88), .color = primary}, .label = {.text = "flat fill", .color = secondary}}, flat);
    // The shadow is inherited as one piece, so a style that wants another offset has to repeat the
    // stroke width too.
    const auto raised = completed({.config = {.color = theme.colors.white, .shadow = ButtonShadow{true, 2, px(4)}},
                                   .label = {.text = "raised", .color = primary}},
                                  flatFill);
    const auto raisedFill =
        completed({.config = {.color = primary}, .label = {.text = "raised fill", .color = secondary}}, raised);
    // Not built on `base`, whose open width and transparent colour do not suit a circle. Width and
    // height stay empty and are read from the drawn group. The ripple's radius equals the
    // button's.
    const auto floating =
        floatingStyle(theme,
                      {.radius = px(32),
                       .shadow = ButtonShadow{true, 1, px(4)},
                       .touchEffect = TouchEffect::ripple,
                       .touchEffectConfig = RippleSettings{.radius = px(32), .endScale = 1, .duration = 400ms}},
                      androidPlus, 30);
    auto icon = completed({.config = {.renderer = ButtonRenderer::icon},
                           .label = labelIn(theme, theme.fonts.button, "", secondary),
                           .icon = glyph(theme, theme.fonts.icon.options, iconSize),
                           .image = {.isActive = true}},
                          base);
    // `labelIn` does not switch the label on, and the icon renderer would skip it. With this, an
    // Android icon button shows a label as soon as the caller gives a text.
    icon.label.isActive = true;
    const auto back = completed(
        {.config = {.renderer = ButtonRenderer::androidBack}, .icon = glyph(theme, theme.fonts.back.icon, iconSize)},
        base);

    return {{ButtonStyle::flat, flat},         {ButtonStyle::flatFill, flatFill},
            {ButtonStyle::raised, raised},     {ButtonStyle::raisedFill, raisedFill},
            {ButtonStyle::floating, floating}, {ButtonStyle::icon, icon},
            {ButtonStyle::back, back}};
}

// Follows the same pattern as the Android styles with a shorter chain: `raised` and `raisedFill`
// differ from `flatFill` in their default text only, and have no shadow.
Styles iosStyles(const Theme& theme)
{
    const auto px = [&](double units) { return theme.screen.toPx(units); };
    const Color primary = theme.config.primaryColor;
    const Color secondary = theme.config.secondaryColor;
    // Shared by the icon and back styles. The back renderer draws it whenever a text is present,
    // the icon renderer only once `isActive` is set.
    const ButtonLabel backText = labelIn(theme, theme.fonts.back, "", secondary);

    const ButtonOptions base{.config = {.width = fitContent,
                                        .height = px(28),
                                        .minWidth = px(50),
                                        .margin = px(12),
                                        .color = theme.colors.transparent,
                                        .touchEffect = TouchEffect::dip}};
    const auto flat =
        completed({.config = {.renderer = ButtonRenderer::standard, .maxWidth = theme.screen.contentWidth},
                   .label = {.text = "flat", .font = "", .fontSize = px(15), .color = primary}},
                  base);
    const auto flatFill = completed({.config = {.minWidth = px(100), .cornerRadius = px(4), .color = primary},
                                     .label = {.text = "flat fill", .color = secondary}},
                                    flat);
    const auto floating = floatingStyle(
        theme, {.radius = px(27), .shadow = ButtonShadow{true, 1, px(2)}, .touchEffect = TouchEffect::dip},
        theme.fonts.icon.plus, 26);
    // Lowers the minimum width from 50 to 28 units, the height of `base`. A glyph 10 wide with the
    // margin of 12 then gives 28 + 12 = 40.
    const auto icon = completed({.config = {.renderer = ButtonRenderer::icon, .minWidth = px(28)},
                                 .label = backText,
                                 .icon = glyph(theme, theme.fonts.back.icon, 23),
                                 .image = {.isActive = true}},
                                base);
    const auto back = completed({.config = {.renderer = ButtonRenderer::iosBack},
                                 .label = backText,
                                 .icon = glyph(theme, theme.fonts.icon.back, theme.fonts.back.iconFontSize)},
                                base);

    return {{ButtonStyle::flat, flat},
            {ButtonStyle::flatFill, flatFill},
            {ButtonStyle::raised, completed({.label = {.text = "raised"}}, flatFill)},
            {ButtonStyle::raisedFill, completed({.label = {.text = "raised fill"}}, flatFill)},
            {ButtonStyle::floating, floating},
            {ButtonStyle::icon, icon},
            {ButtonStyle::back, back}};
}

// Has three styles only; `ButtonStyles::complete` turns to the Android look for the others. There
// is no common base here: `standard` builds on `flat`, while `settings` stands by itself.
Styles tvStyles(const Theme& theme)
{
    const auto px = [&](double units) { return theme.screen.toPx(units); };

    const ButtonOptions flat{
        .config = {.renderer = ButtonRenderer::flatTv,
                   .width = px(160),
                   .height = px(64),
                   .minWidth = px(80),
                   .maxWidth = theme.screen.contentWidth,
                   .margin = px(16),
                   .cornerRadius = px(2),
                   .color = theme.colors.transparent,
                   .touchEffect = TouchEffect::ripple,
                   .touchEffectColor = theme.colors.white},
        .label = {.text = "flat", .font = theme.fonts.condensed, .fontSize = px(16), .color = theme.colors.white},
        .image = {.isActive = true}};
    // The 0 counts as given and so replaces the 160 units of `flat`. The `standardTv` renderer
    // takes it as a request to size the button by its label.
    const auto standard =
        completed({.config = {.renderer = ButtonRenderer::standardTv, .width = 0, .height = px(54)}}, flat);
    // The positions sit in the winning half and the rest in the defaults. Counted from the centre,
    // the icon is 30 units up and the label starts 24 units down, wrapped at the button's 100
    // units.
    const auto settings = completed({.label = {.y = px(24), .isActive = true}, .icon = {.y = px(-30)}},
                                    {.config = {.renderer = ButtonRenderer::settingsTv,
                                                .width = px(100),
                                                .height = px(160),
                                                .margin = px(16),
                                                .color = theme.colors.transparent,
                                                .touchEffect = TouchEffect::ripple},
                                     .label = labelIn(theme, theme.fonts.button, "", theme.config.secondaryColor),
                                     .icon = glyph(theme, theme.fonts.icon.options, 56)});

    return {{ButtonStyle::flat, flat}, {ButtonStyle::standard, standard}, {ButtonStyle::settings, settings}};
}

} // namespace

// Only the fields listed here are inherited, so a new optional field has to be added to its list
// or the styles can't supply it. `isActive` and `tag` of the config are not optional and always
// stay those of `options`. A field that holds 0 or false counts as given.
ButtonOptions completed(ButtonOptions options, const ButtonOptions& defaults)
{
    using Config = ButtonConfig;
    using Label = ButtonLabel;
    using Icon = ButtonIcon;
    using Image = ButtonImage;

    inherit(options, defaults, &ButtonOptions::look);
    inherit(options.config, defaults.config, &Config::style, &Config::renderer, &Config::x, &Config::y, &Config::width,
            &Config::height, &Config::minWidth, &Config::maxWidth, &Config::margin, &Config::cornerRadius,
            &Config::radius, &Config::color, &Config::strokeColor, &Config::shadow, &Config::touchEffect,
            &Config::touchEffectColor, &Config::touchEffectConfig, &Config::touchCallback);
    inherit(options.label, defaults.label, &Label::text, &Label::font, &Label::fontSize, &Label::color, &Label::align,
            &Label::x, &Label::y, &Label::isActive);
    inherit(options.icon, defaults.icon, &Icon::text, &Icon::font, &Icon::fontSize, &Icon::color, &Icon::align,
            &Icon::x, &Icon::y, &Icon::isActive, &Icon::background_color, &Icon::background_width,
            &Icon::background_height, &Icon::background_radious);
    inherit(options.image, defaults.image, &Image::file, &Image::width, &Image::height, &Image::x, &Image::y,
            &Image::color, &Image::isActive);
    return options;
}

// Works part by part, unlike `completed`: a button that brings a config of its own, even with just
// a width, loses the whole default config. What is then still empty can be filled from the style
// when the button is made.
ButtonOptions withWidgetDefaults(WidgetButtonOptions button, ButtonOptions defaults)
{
    return {.look = button.look ? button.look : defaults.look,
            .config = std::move(button.config).value_or(std::move(defaults.config)),
            .label = std::move(button.label).value_or(std::move(defaults.label)),
            .icon = std::move(button.icon).value_or(std::move(defaults.icon)),
            .image = std::move(button.image).value_or(std::move(defaults.image))};
}

// All three looks are built at once, whichever is in use, so a button can ask for a look other
// than the current one.
ButtonStyles::ButtonStyles(const Theme& theme)
    : config_(theme.config),
      styles_{{Look::android, androidStyles(theme)}, {Look::ios, iosStyles(theme)}, {Look::tv, tvStyles(theme)}}
{
}

// Settles the look before the lookup, and the result always names it, which the capitals of the
// label depend on. On a TV, `raised` without a look comes out as Android's, while `raised` with an
// explicit TV look throws.
ButtonOptions ButtonStyles::complete(ButtonOptions options) const
{
    const ButtonStyle name = options.config.style.value_or(ButtonStyle::flat);
    // The TV look has three styles only, so a phone's screen shown on a TV draws its other buttons as Android does.
    if (!options.look && lookOf(config_) == Look::tv && !styles_.at(Look::tv).contains(name))
        options.look = Look::android;
    options.look = options.look.value_or(lookOf(config_));
    return completed(std::move(options), find(*options.look, name));
}

// The reference points at the stored entry, which `setStyle` overwrites in place; copy it to keep
// the old values.
const ButtonOptions& ButtonStyles::getSetting(ButtonStyle style, std::optional<Look> look) const
{
    return find(phoneLookAndroidFirst(look, config_), style);
}

void ButtonStyles::setStyle(ButtonOptions changes)
{
    // Without a look, and on neither phone platform, the call is dropped silently and no style
    // changes.
    if (!changes.look && !config_.isAndroid && !config_.isIos)
        return;
    const Look look = phoneLookAndroidFirst(changes.look, config_);
    const ButtonStyle name = changes.config.style.value_or(ButtonStyle::flat);
    // Throws for a style that the look lacks, so a restyling can't add a new one.
    const ButtonOptions& style = find(look, name);

    // Restyling gives a style no part that it lacks.
    if (!style.label.text)
        changes.label = {};
    if (!style.icon.text)
        changes.icon = {};
    // Tested by `isActive` rather than by file, because the styles switch images on without naming
    // a file.
    if (!style.image.isActive)
        changes.image = {};
    // Changes pile up: the next call starts from this result, and whatever it leaves out keeps the
    // earlier change. `style` refers to the very entry being replaced, which works because
    // `completed` returns a finished new value before the assignment.
    styles_[look][name] = completed(std::move(changes), style);
}

const ButtonOptions& ButtonStyles::find(Look look, ButtonStyle style) const
{
    const Styles& styles = styles_.at(look);
    if (const auto found = styles.find(style); found != styles.end())
        return found->second;

    std::string message = "This style is not valid. Valid styles: ";
    // Lists just the styles of this look. The enumerator serves as the index into `styleNames`, so
    // a new `ButtonStyle` needs its name at the same position there.
    for (const auto& entry : styles)
        message.append(", ").append(styleNames.at(static_cast<std::size_t>(entry.first)));
    throw std::invalid_argument(message);
}

} // namespace ui_framework
