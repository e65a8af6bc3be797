/*
 * Draws a tile with a dot, a title and a description at the top, a square picture below them and a
 * price badge in the picture's lower right corner. The constructor merges the caller's looks into
 * `setting_` before any drawing, since the methods take sizes and looks from there. The badge is
 * added last and lies over the picture.
 */
#include "app/ui/wall_item.h"

#include "app/data/glyphs.h"
#include "platform/display/shape.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double sideShare = 0.48;
constexpr double textsHeight = 42;
constexpr double textMargins = 8;

constexpr double dotSize = 7;
constexpr double dotGap = 4;
constexpr double dotShift = 2;

constexpr double badgeInset = 8;
constexpr Size badgePadding{10, 6};
constexpr double badgeRadius = 3;
constexpr double priceDrop = 6;
constexpr double formerPriceRise = 8;
constexpr double formerPriceShrink = 2;

} // namespace

WallItem::Setting WallItem::getSetting(const Ui& ui)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    // The side is a share of the page, and the texts' height is added to it: a side of 170 makes a
    // tile of 170 by 212 at one pixel to the unit.
    const double side = shareOfPage(ui, sideShare);
    return {.width = side,
            .height = side + px(textsHeight),
            .image = {side, side, px(8)},
            .title = {ui.fonts.semi_bold, px(14), ui.colors.black},
            .description = {ui.fonts.regular, px(12), ui.colors.black},
            .price = {ui.fonts.regular, px(14), white}};
}

WallItem::WallItem(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.config.x, options.config.y}), setting_(getSetting(toolkit))
{
    options.config.resize(setting_);
    setting_.image = options.image.over(setting_.image);
    setting_.title = options.title.over(setting_.title);
    setting_.description = options.description.over(setting_.description);
    // Of the price's look just the font size can be changed by the caller.
    setting_.price.fontSize = options.price.fontSize.value_or(setting_.price.fontSize);

    drawPicture(options);
    drawTexts(options);
    // Needs both a positive value and a text. Without them the former price isn't shown either.
    if (options.price.value > 0 && !options.price.text.empty())
        drawPrice(options.price.text, options.original_price);
}

double WallItem::textWidth() const
{
    return setting_.image.width - px(textMargins);
}

void WallItem::drawPicture(const Options& options)
{
    const PicturePart& image = options.image;
    // Puts the picture against the tile's lower edge: with 212 and 170 its middle is at 21, and it
    // reaches from -64 to 106.
    const double y = (setting_.height - setting_.image.height) / 2;
    addPicture(ui, *this, image, setting_.image, y);
    // When a placeholder is all there is to show, the description is written across it in the
    // title's look.
    if (!image.remote && image.localFileName.empty() && !image.placeholder.empty()) {
        addText(*this, setting_.title,
                {.text = options.description.text, .y = y, .width = textWidth(), .align = Align::center});
    }
}

void WallItem::drawTexts(const Options& options)
{
    // Added before the texts because its width decides where they start, but placed after them
    // because it is centred on the title's height.
    Text& dot = addText(*this, {ui.fonts.icons, px(dotSize), ui.colors.primary}, {.text = glyphs::dot, .anchorX = 1});
    const double left = -textWidth() / 2 + dot.width() + px(dotShift);
    const double top = -setting_.height / 2;
    // The height that the title took is where the description begins.
    const double titleHeight = addLines(ui, *this, options.title, setting_.title, {left, top}, textWidth(), 1);
    addLines(ui, *this, options.description, setting_.description, {left, top + titleHeight}, textWidth(), 1);
    dot.setPosition(left - px(dotGap), top + titleHeight / 2);
}

// Builds the badge around its texts, whose size isn't known beforehand: first the texts, then a
// ground measured from them, then the position of the whole.
void WallItem::drawPrice(const std::string& price, const std::string& formerPrice)
{
    auto& badge = add<Group>();
    Text& amount = addText(badge, setting_.price, {.text = price, .anchorX = 0});
    if (!formerPrice.empty()) {
        TextLook smaller = setting_.price;
        smaller.fontSize -= px(formerPriceShrink);
        Group& struck = addStruckText(ui, badge, smaller, formerPrice);
        // The struck text is placed by its middle, so half its width puts its left edge at 0, in
        // line with the amount. The two move apart, 8 up and 6 down; an amount without a former
        // price stays in the middle.
        struck.setPosition(struck.width() / 2, -px(formerPriceRise));
        amount.setY(px(priceDrop));
    }

    // Measured before the ground is added, so that it covers the texts alone.
    const Bounds texts = *badge.localBounds();
    // The padding is the total for two sides: texts of 40 by 16 get a ground of 50 by 22, with 5
    // free at each side and 3 above and below.
    auto& ground = badge.add<Rect>({.x = texts.center().x,
                                    .y = texts.center().y,
                                    .width = texts.width() + px(badgePadding.width),
                                    .height = texts.height() + px(badgePadding.height),
                                    .cornerRadius = px(badgeRadius),
                                    .fill = ui.colors.primary});
    ground.toBack();
    const Bounds box = ground.boundsInParent();
    // The texts start at the badge's origin, so the ground isn't centred on it and its actual
    // edges are used. In a tile 170 wide with `box.right` at 45, x is 85 - 8 - 45 = 32, which
    // leaves 8 to the tile's edge.
    badge.setPosition(setting_.width / 2 - px(badgeInset) - box.right,
                      setting_.height / 2 - px(badgeInset) - box.bottom);
}

} // namespace fuvo
