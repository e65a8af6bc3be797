/*
 * Stacks a wide picture, an opening time and a name from top to bottom around the component's
 * centre. The constructor keeps one running y that moves down as parts are added, so the order of
 * the steps decides where each text lands.
 */
#include "app/ui/store_info_banner.h"

#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double pictureShape = 0.4;
constexpr double pictureRise = 16;
constexpr double roomForTexts = 64;
constexpr double textMargins = 32;
constexpr double nameGap = 6;

} // namespace

StoreInfoBanner::Setting StoreInfoBanner::getSetting(const Ui& ui)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    const double width = ui.screen.contentWidth;
    // Rounded to a whole pixel: a width of 375 gives exactly 150, while 361 gives 144.4 and so
    // 144.
    const double pictureHeight = roundHalfUp(width * pictureShape);
    return {.width = width,
            .height = pictureHeight + px(roomForTexts),
            .image = {width, pictureHeight},
            .opening_time = {ui.fonts.regular, px(14), black.withAlpha(0.5)},
            .name = {ui.fonts.bold, px(24), ui.colors.blackLite}};
}

StoreInfoBanner::StoreInfoBanner(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.config.x, options.config.y})
{
    Setting setting = getSetting(ui);
    options.config.resize(setting);
    const Size picture = setting.image;

    // The middle of the picture's place at the top of the banner. With a picture of 144 in a
    // height of 208 that is -32; half the picture more brings the texts to 40, its lower edge
    // before the rise of 16.
    double y = (picture.height - setting.height) / 2;
    if (options.image) {
        addRemotePicture(ui, *this, options.image,
                         {.width = picture.width, .height = picture.height, .y = y - px(pictureRise), .fade = true});
        y += picture.height / 2;
    }

    const double width = setting.width - px(textMargins);
    const Text& openingTime = addText(*this, options.opening_time.over(setting.opening_time),
                                      {.text = options.opening_time.text, .y = y, .width = width});
    // From the middle of the opening time to its lower edge plus a gap, where the name begins,
    // since the name hangs from its top.
    y += openingTime.height() / 2 + px(nameGap);
    if (options.name.isActive)
        addText(*this, options.name.over(setting.name),
                {.text = options.name.text, .y = y, .width = width, .anchorY = 0});
}

} // namespace fuvo
