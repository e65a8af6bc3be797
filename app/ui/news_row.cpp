/*
 * Lays out a news item with its picture at the right and a title and description at the left. The
 * options resize the defaults first, because the picture and the texts are placed from the row's
 * final width and height.
 */
#include "app/ui/news_row.h"

#include "platform/display/shape.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double imageMargin = 8;
constexpr double imageInset = 6;
constexpr double textMargin = 16;
constexpr double topMargin = 8;
constexpr double descriptionGap = 4;
constexpr int descriptionLines = 3;

} // namespace

NewsRow::Setting NewsRow::getSetting(const Ui& ui)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    return {.width = ui.screen.contentWidth,
            .height = px(90) + px(24),
            .image = {px(90), px(90), px(6)},
            .title = {ui.fonts.semi_bold, px(16), ui.colors.black},
            .description = {ui.fonts.regular, px(13), ui.colors.black}};
}

NewsRow::NewsRow(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.config.x, options.config.y})
{
    Setting setting = getSetting(ui);
    options.config.resize(setting);
    const PictureLook& box = setting.image;

    add<Rect>({.width = setting.width, .height = setting.height});
    addRemotePicture(ui, *this, options.image,
                     {.width = box.width,
                      .height = box.height,
                      .x = (setting.width - box.width) / 2 - px(imageMargin) - px(imageInset),
                      .radius = box.radius,
                      .fade = true,
                      .dontShowPlaceholder = true});

    const double left = -setting.width / 2 + px(textMargin);
    // Without a picture its width goes to the texts: at 360 wide and one pixel per unit they get
    // 360 - 48 - 90 = 222 beside a picture and 312 without one.
    const double width = setting.width - 3 * px(textMargin) - (options.image ? box.width : 0);
    // Runs down the row as the texts are added: at the default height of 114 it starts at -57 + 8
    // = -49. Only an active title moves it, so a description alone starts at the top.
    double top = -setting.height / 2 + px(topMargin);
    if (options.title.isActive)
        top += addLines(ui, *this, options.title, setting.title, {left, top}, width, 1) + px(descriptionGap);
    if (options.description.isActive)
        addLines(ui, *this, options.description, setting.description, {left, top}, width, descriptionLines);
}

} // namespace fuvo
