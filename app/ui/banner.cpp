/*
 * Builds a banner from layers around its middle, where each later child covers the earlier ones.
 * The look starts from getSetting, and the options replace parts of it before anything is drawn.
 * The strip with the description is drawn before the title, because its height decides how far the
 * title moves up.
 */
#include "app/ui/banner.h"

#include "app/data/glyphs.h"
#include "platform/display/picture.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double heightShare = 0.4;
constexpr double shadowOffset = 1;
constexpr double stripSideMargins = 16;
constexpr double stripPadding = 8;
/// Dark on both edges, so that white letters stand out from a light or busy picture.
constexpr Emboss raised{black.withAlpha(0.4), black.withAlpha(0.8)};

constexpr double dotSize = 44;
constexpr double dotWidth = 50;
constexpr Point dotInset{30, 28};
constexpr double clockSize = 18;
constexpr double clockRise = 3;
constexpr double timeSize = 6;
constexpr double timeDrop = 10;

} // namespace

Banner::Setting Banner::getSetting(const Ui& ui, Style style)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    const bool isWide = style == Style::wide;
    const double height = shareOfPage(ui, heightShare);
    // The small style takes the height as its width, which makes it a square.
    const double width = isWide ? shareOfPage(ui, 1) : height;
    const Color color = ui.colors.white;
    return {.width = width,
            .height = height,
            .image = {width, height, px(4)},
            .title = {ui.fonts.medium, px(24), color},
            .description =
                isWide ? TextLook{ui.fonts.semi_bold, px(18), color} : TextLook{ui.fonts.regular, px(14), color},
            .sub_title = {ui.fonts.medium, px(14), color},
            .subTitleY = px(30)};
}

Banner::Banner(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.config.x, options.config.y}),
      setting_(getSetting(toolkit, options.config.style))
{
    // Set before any drawing, since the strip and the title read their width from setting_.
    setting_.width = options.config.width.value_or(setting_.width);
    // The merged look is stored back as well as used here, because the badge and the strip are
    // placed by the picture's size.
    const PictureLook& box = setting_.image = options.image.over(setting_.image);

    if (options.config.shadow)
        addPictureShadow(ui, *this, box, px(shadowOffset));
    addPicture(ui, *this, options.image, box);
    drawDeliveryTime(options.delivery_time);
    // Lies over the delivery badge as well as the picture, but under the texts and the strip,
    // which are added later.
    if (options.overlay.isActive)
        add<Rect>(
            {.width = box.width, .height = box.height, .cornerRadius = box.radius, .fill = options.overlay.color});
    if (options.sub_title.isActive) {
        addText(
            *this, options.sub_title.over(setting_.sub_title),
            {.text = options.sub_title.text, .y = options.subTitleY.value_or(setting_.subTitleY), .emboss = raised});
    }
    const double stripHeight = drawDescription(options.description);
    if (options.title.isActive) {
        // Half the strip's height upwards is the middle of what the strip leaves free. A strip of
        // 30 on a banner of 200 leaves -100 to 70, whose middle is -15. Without a strip the title
        // stays at 0.
        addText(*this, options.title.over(setting_.title),
                {.text = options.title.text,
                 .y = -stripHeight / 2,
                 .width = setting_.width,
                 .align = Align::center,
                 .emboss = raised});
    }
}

// The group's origin is the middle of the dot, so the clock above it and the time below it are
// placed from there.
void Banner::drawDeliveryTime(const DeliveryTime& badge)
{
    if (badge.text.empty())
        return;
    const Color color = badge.color.value_or(ui.colors.black);
    auto& group = add<Group>();
    // Counted from the picture's top left corner: a picture 200 wide and an inset of 30 px give x
    // = -100 + 30 = -70.
    group.setPosition(-setting_.image.width / 2 + px(dotInset.x), -setting_.image.height / 2 + px(dotInset.y));
    addText(group, {ui.fonts.icons, px(dotSize), ui.colors.yellow},
            {.text = glyphs::dot, .width = px(dotWidth), .align = Align::center});
    group.add<Picture>({.file = {badge.fileName},
                        .y = -px(clockRise),
                        .width = px(clockSize),
                        .height = px(clockSize),
                        .tint = color});
    addText(group, {.fontSize = px(timeSize), .color = color}, {.text = badge.text, .y = px(timeDrop)});
}

double Banner::drawDescription(const TextPart& description)
{
    // An active description without text gets no strip either, and the 0 leaves the title in the
    // middle.
    if (!description.isActive || description.text.empty())
        return 0;
    auto& strip = add<Group>();
    // The text comes first because its height, which grows with each line, sets the height of the
    // strip.
    const Text& text = addText(strip, description.over(setting_.description),
                               {.text = ui.string_util.upper(description.text),
                                .width = setting_.width - px(stripSideMargins),
                                .align = Align::center});
    const double height = text.height() + px(stripPadding);
    // Added after the text it was measured from, so it has to be sent behind it or it would cover
    // the words.
    strip.add<Rect>({.width = setting_.width, .height = height, .fill = ui.colors.primary}).toBack();
    // Puts the strip's lower edge on the picture's: with a picture 200 high and a strip of 30, y
    // is 100 - 15 = 85 and the strip spans 70 to 100.
    strip.setY(setting_.image.height / 2 - height / 2);
    return height;
}

} // namespace fuvo
