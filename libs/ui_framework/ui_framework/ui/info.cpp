/*
 * Builds a column of an optional picture, a title, a description and an optional button, and
 * stacks them again whenever a text changes. The constructor fills empty options from the look's
 * style, draws the parts into a child group and lifts that group by half its height, which centres
 * the block on its origin. Later text changes repeat the stacking but not the lift.
 */
#include "ui_framework/ui/info.h"

#include "ui_framework/ui.h"
#include "ui_framework/ui/button_styles.h"
#include "ui_framework/ui/tagged.h"

namespace ui_framework {

using namespace platform;

Info::Info(Placement placement, Ui& ui, const Options& options) : Group(placement), ui_(ui.require(Widget::info))
{
    const Look look = phoneLook(options.look, ui.config);
    const NoticeStyle style = getSetting(ui, look, options.config.width);
    // The same registry that `Ui::removeInfo` searches by tag.
    ui.state<Tagged<Info>>().add(*this, options.tag);

    Group& column = add<Group>();
    if (options.image.isActive && !options.image.fileName.value_or("").empty())
        image_ = drawNoticeImage(column, options.image, style.image);
    title_ = drawCaption(column, completed(options.title, style.title));
    description_ = drawCaption(column, completed(options.description, style.description));
    if (options.button) {
        ButtonOptions button = withWidgetDefaults(*options.button, style.button);
        if (!button.config.touchCallback)
            ui.print("Warning: the info block's button has no callback");
        button_ = ui.newButton(column, std::move(button));
    }
    layOut();
    // Has to follow `layOut`, because the column's height depends on where the parts stand.
    column.setY(-column.height() / 2);
    setPosition(options.config.x, options.config.y);
}

NoticeStyle Info::getSetting(const Ui& ui, Look look, std::optional<double> width)
{
    NoticeStyle style{ui.theme(), look == Look::ios, width};
    style.button.config.style = ButtonStyle::flatFill;
    return style;
}

void Info::setTitle(std::string text)
{
    title_->setText(std::move(text));
    layOut();
}

void Info::setDescription(std::string text)
{
    description_->setText(std::move(text));
    layOut();
}

void Info::layOut()
{
    // Under an image 80 high, a title 20 high gets y = 90, and without an image y = 10.
    title_->setY((image_ ? image_->height() : 0) + title_->height() / 2);
    placeUnder(*description_, *title_, ui_.screen.toPx(12));
    if (button_)
        placeUnder(*button_, *description_, ui_.screen.toPx(24));
}

Info& Ui::newInfo(Group& parent, InfoOptions options)
{
    return parent.add<Info>(*this, std::move(options));
}

void Ui::removeInfo(std::string_view tag)
{
    state<Tagged<Info>>().removeNewest(tag);
}

} // namespace ui_framework
