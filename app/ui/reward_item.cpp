/*
 * Draws a reward tile: a square picture centred on the origin, a one-line title above it and, for
 * a reward that is ready, a price badge at the bottom. The constructor merges the options into
 * `setting_` before drawing, and `drawBadge` reads the final height and price look from there. The
 * badge is built around its measured text and moved into place last.
 */
#include "app/ui/reward_item.h"

#include "app/misc/text_forms.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/progress_bar.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double sideShare = 0.48;
constexpr double textsHeight = 40;
constexpr Size badgePadding{14, 6};
constexpr double badgeRadius = 3;
constexpr double progressHeight = 4;

std::string badgeText(double points, int stock)
{
    const std::string price = numberText(points) + " pkt.";
    // A stock of zero or less leaves out the second part entirely; a stock of 3 adds " | zostało:
    // 3 szt." after the points.
    return stock > 0 ? price + " | zostało: " + std::to_string(stock) + " szt." : price;
}

} // namespace

RewardItem::Setting RewardItem::getSetting(const Ui& ui)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    const double side = shareOfPage(ui, sideShare);
    // The extra 40 units are shared by the strips above and below the centred picture. With a side
    // of 157 the tile is 197 high, which leaves 20 above for the title and 20 below for the badge.
    return {.width = side,
            .height = side + px(textsHeight),
            .image = {side, side, px(5)},
            .title = {ui.fonts.semi_bold, px(14), ui.colors.black},
            .price = {ui.fonts.regular, px(12), white}};
}

RewardItem::RewardItem(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.config.x, options.config.y}), setting_(getSetting(toolkit))
{
    options.config.resize(setting_);
    setting_.price.fontSize = options.price.fontSize.value_or(setting_.price.fontSize);

    const PictureLook box = options.image.over(setting_.image);
    addPictureShadow(ui, *this, box);
    // Only the remote picture and its placeholder are used here; a local file name in the options
    // has no effect.
    addRemotePicture(ui, *this, options.image.remote, options.image.loading(box));

    const TextLook title = options.title.over(setting_.title);
    // Hangs from the tile's top edge and is limited to the height of one line, so a long title
    // cannot grow down over the picture.
    addText(*this, title,
            {.text = options.title.text,
             .y = -setting_.height / 2,
             .width = setting_.width,
             .height = linesHeight(ui, title, 1),
             .anchorY = 0,
             .align = Align::center});
    if (options.state == RewardState::ready && options.price.isActive)
        drawBadge(options.price, options.stock);
}

void RewardItem::drawBadge(const PriceBadge& price, int stock)
{
    // Must come before the text is added, since the text takes its colour from `setting_` at that
    // moment.
    if (!price.is_available)
        setting_.price.color = inkOnGray(ui);
    auto& badge = add<Group>();
    const Text& text = addText(badge, setting_.price, {.text = badgeText(price.points, stock)});
    // The ground can only be sized once the text has been measured, so it is added after it and
    // then sent behind it.
    auto& ground = badge.add<Rect>({.width = text.width() + px(badgePadding.width),
                                    .height = text.height() + px(badgePadding.height),
                                    .cornerRadius = px(badgeRadius),
                                    .fill = price.is_available ? ui.colors.primary : ui.colors.grayDark});
    ground.toBack();
    // The bar is centred on the ground's lower edge, so half of its 4 units stick out below.
    if (price.progress) {
        ui.newProgressBar(badge, {.progress = price.progress,
                                  .y = ground.height() / 2,
                                  .width = ground.width(),
                                  .height = px(progressHeight)});
    }
    // Uses the bounds of all that was added, so the badge's lowest part ends level with the tile's
    // bottom. With a text 16 high the ground ends at 11 and the bar at 13; in a tile 197 high the
    // badge moves to 98.5 - 13 = 85.5, or to 87.5 without a bar.
    badge.setY(setting_.height / 2 - badge.localBounds()->bottom);
}

} // namespace fuvo
