/*
 * Draws a picture with an optional name across its lower part. The side is taken from the banner's
 * height, so the two change together.
 */
#include "app/ui/home_square.h"

#include "app/ui/banner.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double nameRise = 6;

} // namespace

HomeSquare::Setting HomeSquare::getSetting(const Ui& ui)
{
    const double side = Banner::getSetting(ui).height;
    return {.width = side,
            .height = side,
            .image = {side, side, ui.screen.toPx(8)},
            .title = {ui.fonts.semi_bold, ui.screen.toPx(15), white}};
}

HomeSquare::HomeSquare(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, options.config)
{
    const Setting setting = getSetting(ui);
    // The name is placed by this combined box and not by the defaults, so it follows a picture
    // that brings its own size: at 100 high, the name's lower edge is 50 - 6 = 44 below the
    // centre.
    const PictureLook box = options.image.over(setting.image);
    addPicture(ui, *this, options.image, box);
    if (options.name.empty())
        return;
    addText(*this, setting.title,
            {.text = options.name,
             .y = box.height / 2 - px(nameRise),
             .width = box.width,
             .anchorY = 1,
             .align = Align::center,
             .emboss = Emboss{}});
}

} // namespace fuvo
