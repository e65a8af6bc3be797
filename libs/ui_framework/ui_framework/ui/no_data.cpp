/*
 * Builds a centred column that says there is nothing to show: an emblem, a title, a description
 * and perhaps a button. The texts and the picture take what the caller left out from the shared
 * notice style. Each part is placed by the final position and height of the one above it, so the
 * placing runs from top to bottom, and the column is centred once it is complete. Each block is
 * also registered under its tag, which is how it is found for removal.
 */
#include "ui_framework/ui/no_data.h"

#include "ui_framework/ui.h"
#include "ui_framework/ui/button_styles.h"
#include "ui_framework/ui/tagged.h"

namespace ui_framework {

using namespace platform;

namespace {

/// The image or the glyph at the column's top, when there is one.
Node* drawEmblem(Group& column, const Theme& theme, const NoDataOptions& options, NoticeImage style, bool isIos)
{
    // The picture is on by default and wins over the glyph, so a caller who wants the glyph has to
    // turn the picture off.
    if (options.image.isActive) {
        style.fileName = isIos ? "libs/ui_framework/ui_framework/images/other/sad_search_ios.png"
                               : "libs/ui_framework/ui_framework/images/other/sad_search_android.png";
        return &drawNoticeImage(column, options.image, style);
    }
    if (!options.icon)
        return nullptr;
    Text& icon = drawCaption(column, completed(*options.icon, {.text = theme.fonts.icon.bulb,
                                                               .font = theme.fonts.icons,
                                                               .fontSize = theme.screen.toPx(120),
                                                               .color = theme.colors.grayDarkExtra}));
    // Brings the glyph's top edge to the column's origin, where drawNoticeImage puts that of the
    // picture.
    icon.setY(icon.height() / 2);
    return &icon;
}

} // namespace

NoData::NoData(Placement placement, Ui& ui, const Options& options) : Group(placement)
{
    const bool isIos = phoneLook(options.look, ui.require(Widget::noData).config) == Look::ios;
    const NoticeStyle style{ui.theme(), isIos, options.config.width};
    ui.state<Tagged<NoData>>().add(*this, options.tag);

    Group& column = add<Group>();
    title_ = drawCaption(column, completed(options.title, style.title));
    // The title is drawn before the emblem but moved here, before the description takes its place
    // from it.
    if (const Node* emblem = drawEmblem(column, ui.theme(), options, style.image, isIos))
        placeUnder(*title_, *emblem, ui.screen.toPx(8));
    description_ = drawCaption(column, completed(options.description, style.description));
    placeUnder(*description_, *title_, ui.screen.toPx(8));
    if (options.button) {
        ButtonOptions button = withWidgetDefaults(*options.button, style.button);
        // A missing callback is only reported; the button is drawn all the same.
        if (!button.config.touchCallback)
            ui.print("Warrning: no_data button does not have callback set up!");
        button_ = ui.newButton(column, std::move(button));
        placeUnder(*button_, *description_, ui.screen.toPx(24));
    }
    // The column grows downwards from the emblem's top at 0, so moving it up by half its height
    // centres it: 300 high gives y = -150.
    column.setY(-column.height() / 2);
    setPosition(options.config.x, options.config.y);
}

NoData& Ui::newNoData(Group& parent, NoDataOptions options)
{
    return parent.add<NoData>(*this, std::move(options));
}

void Ui::removeNoData(std::string_view tag)
{
    // Looks in the same tagged state that the constructor adds to.
    state<Tagged<NoData>>().removeNewest(tag);
}

} // namespace ui_framework
