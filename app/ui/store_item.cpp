/*
 * Draws a store's card in layers: a background, the picture, the label pill, the name and a row of
 * chips. The constructor settles the sizes first, because the drawing methods read them from
 * `setting_` and measure from the card's centre through `left()` and `top()`. Whatever is added
 * later lies over what came before, which is why the shade of a closed store comes last.
 */
#include "app/ui/store_item.h"

#include "app/data/glyphs.h"
#include "app/ui/pill.h"
#include "platform/display/picture.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/stack_panel.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double sideMargin = 16;
constexpr double bannerHeightPerWidth = 0.4;
constexpr double textsHeight = 56;
constexpr double inset = 8;
constexpr double labelPadding = 16;
constexpr double nameGap = 4;
constexpr double chipsInset = 16;
constexpr double chipsRise = 14;
constexpr double chipSpacing = 6;
constexpr double chipGlyphSize = 16;
constexpr double chipGlyphWidth = 20;
constexpr double chipTextGap = 2;
constexpr double chipTextSize = 12;
constexpr double iconSize = 18;
constexpr Color closedShade = black.withAlpha(0.3);

/// A store says "vege" where a product says "vegetarian".
bool isStoreDiet(std::string_view tag)
{
    // An accepted tag becomes part of a picture's file name in `drawChips`, so a tag added here
    // needs an image to match.
    return tag == "soyafree" || tag == "glutenfree" || tag == "vege" || tag == "vegan";
}

} // namespace

StoreItem::Setting StoreItem::getSetting(const Ui& ui)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    const double width = ui.screen.contentWidth - 2 * px(sideMargin);
    // At one pixel to the unit, a content width of 360 leaves a card 328 wide, with a banner of
    // 131.2 and a total height of 187.2.
    const double bannerHeight = width * bannerHeightPerWidth;
    return {.width = width,
            .height = bannerHeight + px(textsHeight),
            .banner = {width, bannerHeight, px(8)},
            .label = {ui.fonts.regular, px(11), ui.colors.primary},
            .labelHeight = px(22),
            .name = {ui.fonts.semi_bold, px(17), ui.colors.black}};
}

StoreItem::StoreItem(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.config.x, options.config.y}), setting_(getSetting(toolkit))
{
    options.config.resize(setting_);
    // Has to come before any drawing: the card's corners, the picture's size and the name's
    // position all depend on the banner.
    setting_.banner = options.banner.over(setting_.banner);

    Rect::Options card{.width = setting_.width, .height = setting_.height, .cornerRadius = setting_.banner.radius};
    add<Rect>(card);
    drawBanner(options.banner);
    drawLabel(options.label);
    drawName(options.name);
    drawChips(options);
    if (!options.is_open) {
        // The card's options are used again for the shade, so it covers the same area; just the
        // fill and the corner radius differ.
        card.fill = closedShade;
        card.cornerRadius = px(4);
        add<Rect>(card);
    }
}

void StoreItem::drawBanner(const PicturePart& banner)
{
    // The picture is placed by its middle, so half the banner's height is added to the card's top
    // edge.
    ImageParams loading = banner.loading(setting_.banner, top() + setting_.banner.height / 2);
    loading.fade = false;
    addRemotePicture(ui, *this, banner.remote, std::move(loading));
}

void StoreItem::drawLabel(const TextPart& label)
{
    if (label.text.empty())
        return;
    const TextLook look = label.over(setting_.label);
    auto& pill = add<Group>();
    // The look's colour goes to the pill below, so the text itself is written in white.
    const Text& text = addText(pill, {look.font, look.fontSize, white}, {.text = label.text});
    const Size size{text.width() + px(labelPadding), setting_.labelHeight};
    // The pill needs the text's width and is therefore added after it, then sent behind it. A text
    // 50 wide gives a pill of 66 by 22 at one pixel to the unit, with fully round ends.
    addPill(pill, size, size.height / 2, look.color).toBack();
    // The group is placed by its middle: that pill of 66 by 22 stands 8 + 33 = 41 from the card's
    // left edge and 8 + 11 = 19 from its top.
    pill.setPosition(left() + px(inset) + size.width / 2, top() + px(inset) + size.height / 2);
}

void StoreItem::drawName(const TextPart& name)
{
    addText(*this, name.over(setting_.name),
            {.text = ui.string_util.upper(name.text),
             .x = left() + px(inset),
             .y = top() + setting_.banner.height + px(nameGap),
             .anchorX = 0,
             .anchorY = 0});
}

// Fills the row from left to right and, once everything is in it, shrinks it if it is too wide.
// The room is the card's width less 24 units: on a card of 328 that is 304, so a row of 380 gets a
// scale of 0.8 both ways. A row that fits is never enlarged.
void StoreItem::drawChips(const Options& options)
{
    auto& row = ui.newStackPanel(*this, {.x = left() + px(chipsInset),
                                         .y = setting_.height / 2 - px(chipsRise),
                                         .orientation = StackOrientation::horizontal,
                                         .spacing = px(chipSpacing)});
    if (options.delivery.isAvailable) {
        drawChip(row, glyphs::bicycle, options.delivery.text);
        if (!options.delivery_waiting_time.empty())
            drawChip(row, glyphs::clock, options.delivery_waiting_time);
        drawChip(row, glyphs::bag, options.minimum_order);
    }
    // Outside the delivery block, so the distance is shown for stores that don't deliver too.
    drawChip(row, glyphs::walker, options.distance);

    for (const std::string& tag : options.tags) {
        if (isStoreDiet(tag))
            drawIcon(row, "diet_" + tag, ui.colors.gray);
    }
    if (options.zero_waste)
        drawIcon(row, "zero_waste", ui.colors.green);

    // A busy store's waiting time is a whole sentence.
    if (const double share = (setting_.width - px(chipsInset + inset)) / row.width(); share < 1)
        row.setScale(share, share);
}

// Glyph and words are centred on the chip's origin as one piece. With a glyph box of 20, a gap of
// 2 and words of 38 the chip is 60 wide: the glyph starts at -30 and the words end at 30.
void StoreItem::drawChip(StackPanel& row, std::string glyph, std::string text)
{
    const Color color = ui.colors.grayDarkExtra;
    auto& chip = row.add<Group>();
    Text& icon = addText(chip, {ui.fonts.icons, px(chipGlyphSize), color},
                         {.text = std::move(glyph), .width = px(chipGlyphWidth), .anchorX = 0, .align = Align::center});
    Text& words = addText(chip, {ui.fonts.regular, px(chipTextSize), color}, {.text = std::move(text), .anchorX = 1});
    const double width = icon.width() + px(chipTextGap) + words.width();
    icon.setX(-width / 2);
    words.setX(width / 2);
    row.insert(chip);
}

void StoreItem::drawIcon(StackPanel& row, const std::string& name, Color tint)
{
    const double size = px(iconSize);
    // The name is completed to a file name, so "diet_vegan" loads app/images/diet_vegan_icon.png.
    row.insert(
        row.add<Picture>({.file = {"app/images/" + name + "_icon.png"}, .width = size, .height = size, .tint = tint}));
}

} // namespace fuvo
