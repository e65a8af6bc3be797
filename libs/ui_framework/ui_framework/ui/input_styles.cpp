/*
 * Completes an input's options from three layers: what the caller set, what the chosen look and
 * style change, and the plain Android style as the base. The layers are merged field by field, and
 * the earlier one wins. `withInputStyle` runs the merge, then caps the width and works out the
 * width and margin of the touch field, which depend on the merged result. The styles are built
 * from the theme at each call, so their pixel sizes and colours follow the theme that is passed
 * in.
 */
#include "ui_framework/ui/input_styles.h"

#include <algorithm>
#include <stdexcept>

#include "ui_framework/theme.h"
#include "ui_framework/ui/inherit.h"

namespace ui_framework {

using namespace platform;

namespace {

// Only the members named here are passed down. The position, input type, flags and callbacks stay
// as the caller gave them, and a new optional setting has no default until it is added to its
// list.
InputOptions completed(InputOptions options, const InputOptions& style)
{
    using Background = InputBackground;
    using Placeholder = InputPlaceholder;

    inherit(options.config, style.config, &InputConfig::renderer, &InputConfig::width, &InputConfig::maxWidth,
            &InputConfig::height, &InputConfig::margin, &InputConfig::align, &InputConfig::touchEffect);
    // `width` is left out, since it follows the final width of the whole input and is set in
    // `withInputStyle`.
    inherit(options.input, style.input, &InputField::xOffset, &InputField::margin);
    inherit(options.background, style.background, &Background::color, &Background::strokeWidth,
            &Background::strokeColor, &Background::activeColor, &Background::activeStrokeColor,
            &Background::cornerRadius);
    inherit(options.label, style.label, &InputLabel::font, &InputLabel::fontSize, &InputLabel::color,
            &InputLabel::xOffset);
    inherit(options.placeholder, style.placeholder, &Placeholder::text, &Placeholder::font, &Placeholder::fontSize,
            &Placeholder::color, &Placeholder::activeColor, &Placeholder::xOffset);
    inherit(options.line, style.line, &InputLine::color, &InputLine::activeColor);
    inherit(options.icon, style.icon, &InputIcon::text, &InputIcon::font, &InputIcon::fontSize, &InputIcon::color,
            &InputIcon::xOffset, &InputIcon::align);
    return options;
}

/// It fills every field that any renderer needs, so the other styles name only where they differ.
InputOptions androidDefault(const Theme& theme)
{
    const Screen& screen = theme.screen;
    const Colors& colors = theme.colors;
    // `input.width` and `input.margin` stay empty here because `withInputStyle` derives them. The
    // other sizes must have a value: `width` and `maxWidth`, for instance, are dereferenced there
    // without a check.
    return {
        .config = {.renderer = InputRenderer::androidDefault,
                   .width = screen.toPx(160),
                   .maxWidth = screen.contentWidth,
                   .height = screen.toPx(44),
                   .margin = 0,
                   .align = Align::left,
                   .touchEffect = TouchEffect::none},
        .input = {.xOffset = 0},
        .background = {.color = colors.transparent,
                       .strokeWidth = 0,
                       .strokeColor = colors.transparent,
                       .activeColor = colors.transparent,
                       .activeStrokeColor = colors.transparent,
                       .cornerRadius = 0},
        .label = {.font = "", .fontSize = screen.toPx(16), .color = colors.blackLite, .xOffset = 0},
        .placeholder = {.text = "",
                        .font = "",
                        .fontSize = screen.toPx(16),
                        .color = colors.gray,
                        .activeColor = theme.config.primaryColor,
                        .xOffset = 0},
        .line = {.color = colors.gray, .activeColor = theme.config.primaryColor},
        .icon = {.text = "",
                 .font = theme.fonts.icons,
                 .fontSize = screen.toPx(20),
                 .color = colors.grayDark,
                 .xOffset = screen.toPx(-4),
                 .align = Align::left},
    };
}

// Apart from the renderer and this margin, the search style equals the plain Android one. Naming
// the margin also keeps the fallback of 6 units from applying.
InputOptions androidSearch(const Theme& theme)
{
    // The system's field starts where the drawn texts do.
    return {.config = {.renderer = InputRenderer::androidSearch}, .input = {.margin = theme.screen.toPx(2)}};
}

// The active colours of rule and placeholder are not named, so they come from the base as the
// theme's primary colour, while the resting ones are white.
InputOptions tvDefault(const Theme& theme)
{
    const Screen& screen = theme.screen;
    const Color white = theme.colors.white;
    return {
        .config = {.renderer = InputRenderer::androidTvDefault, .height = screen.toPx(64), .margin = screen.toPx(18)},
        .input = {.margin = screen.toPx(18)},
        .label = {.fontSize = screen.toPx(14), .color = white},
        .placeholder = {.color = white},
        .line = {.color = white},
    };
}

InputOptions iosDefault(const Theme& theme)
{
    const Screen& screen = theme.screen;
    const Colors& colors = theme.colors;
    // The active colours repeat the resting ones for a reason: left out, they would come from the
    // base, which has them transparent, and the box would lose its fill and stroke colour when
    // opened.
    return {
        .config = {.renderer = InputRenderer::iosDefault, .height = screen.toPx(28), .touchEffect = TouchEffect::dip},
        .background = {.color = colors.white,
                       .strokeWidth = screen.toPx(1),
                       .strokeColor = colors.grayDark,
                       .activeColor = colors.white,
                       .activeStrokeColor = colors.grayDark,
                       .cornerRadius = screen.toPx(4)},
        .placeholder = {.color = colors.grayDark},
    };
}

InputOptions iosSearch(const Theme& theme)
{
    const Screen& screen = theme.screen;
    const Colors& colors = theme.colors;
    // The offset of 11 units, doubled, gives the 22 at which label and placeholder start, so these
    // three numbers have to change together. The zero stroke width must be spelled out, or the 1
    // unit of the plain iOS style would come through. Renderer, height and touch effect are taken
    // from that style.
    return completed(
        {
            // The system's field loses twice its offset on the left, and so starts where the drawn texts do.
            .input = {.xOffset = screen.toPx(11), .margin = screen.toPx(6)},
            .background = {.color = colors.grayLite,
                           .strokeWidth = 0,
                           .strokeColor = colors.transparent,
                           .activeColor = colors.grayLite,
                           .activeStrokeColor = colors.transparent,
                           .cornerRadius = screen.toPx(6)},
            .label = {.fontSize = screen.toPx(14), .xOffset = screen.toPx(22)},
            .placeholder = {.text = "Search", .fontSize = screen.toPx(14), .xOffset = screen.toPx(22)},
            .icon = {.text = theme.fonts.icon.search, .fontSize = screen.toPx(18), .xOffset = screen.toPx(14)},
        },
        iosDefault(theme));
}

// The plain Android look differs in nothing from the base and yields empty options. What remains
// after the two phone looks is TV, where a search input throws; on a TV theme it therefore needs
// options that force a phone look.
InputOptions differences(const Theme& theme, Look look, bool isSearch)
{
    if (look == Look::ios)
        return isSearch ? iosSearch(theme) : iosDefault(theme);
    if (look == Look::android)
        return isSearch ? androidSearch(theme) : InputOptions{};
    if (isSearch)
        throw std::invalid_argument("This style is not valid");
    return tvDefault(theme);
}

} // namespace

InputOptions withInputStyle(InputOptions options, const Theme& theme)
{
    // TV is asked before `lookOf`, which tests iOS first, so a configuration with both flags set
    // gets the TV look here.
    const Look look = options.look.value_or(theme.config.isTv ? Look::tv : lookOf(theme.config));
    const InputOptions style = differences(theme, look, options.config.style == InputStyle::search);
    // This must be read before the merge: afterwards `xOffset` has a value in any case, as the
    // base supplies 0, and the caller's choice could no longer be told apart.
    const bool shapesItsField = options.input.width || options.input.xOffset;

    // The inner call runs first, so the look's style fills gaps ahead of the base. A TV input
    // without a height gets 64 units from its style, not the base's 44.
    options = completed(completed(std::move(options), style), androidDefault(theme));
    options.look = look;
    // The base guarantees both values. A width of 500 with a maximum of 360 becomes 360.
    options.config.width = std::min(*options.config.width, *options.config.maxWidth);
    // It has to follow the cap above, so that a touch field without a width of its own is no wider
    // than the input.
    options.input.width = options.input.width.value_or(*options.config.width);
    // A margin from the caller or the style stands, such as the 18 units on TV. Otherwise it is 0
    // if the caller gave the field a width or an offset, and 6 units if not.
    options.input.margin = options.input.margin.value_or(shapesItsField ? 0 : theme.screen.toPx(6));
    return options;
}

} // namespace ui_framework
