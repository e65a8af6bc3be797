/*
 * Draws a title over a pill and switches between an on and an off look. The constructor builds
 * both parts from the options, with `getSetting` filling the gaps, and then leaves the look to
 * `setIsActive`, which can be called again at will. The renderer, fixed at construction, decides
 * whether the pill shows or the text itself changes.
 */
#include "app/ui/filter_list_item.h"

#include "app/ui/pill.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double dimmedAlpha = 0.5;
constexpr double activeGrowth = 1;

} // namespace

FilterListItem::Setting FilterListItem::getSetting(const Ui& ui)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    return {.width = px(128),
            .height = px(32),
            .radius = px(16),
            .color = ui.colors.accent,
            .title = {ui.fonts.regular, px(12)}};
}

FilterListItem::FilterListItem(Placement placement, Ui& toolkit, const Options& options)
    : Group(placement), ui_(toolkit), renderer_(options.config.renderer)
{
    const Setting setting = getSetting(ui_);
    const Background& ground = options.background;
    setPosition(options.config.x, options.config.y);

    // Added before the title, so that it lies behind it.
    background_ = &addPill(*this, {ground.width.value_or(setting.width), ground.height.value_or(setting.height)},
                           ground.radius.value_or(setting.radius), ground.color.value_or(setting.color));
    // Lets the background go on taking touches while `setIsActive` keeps it hidden.
    background_->setHitTestable(true);
    title_ = &addText(
        *this, options.title.over(setting.title),
        {.text = options.title.text, .width = options.config.width.value_or(setting.width), .align = Align::center});
    // The size while off, kept before the first `setIsActive`, which reads it. Growing from this
    // and not from the current size keeps repeated calls from adding up: 12 units become 13 each
    // time.
    fontSize_ = title_->fontSize();

    setIsActive(options.config.isActive);
    // A pill that has never been on invites a tap in the accent colour.
    if (renderer_ == Renderer::pill && !isActive_)
        title_->setColor(ui_.colors.accent);
}

void FilterListItem::setIsActive(bool isActive)
{
    isActive_ = isActive;
    background_->setVisible(isActive && renderer_ == Renderer::pill);
    if (renderer_ == Renderer::pill) {
        title_->setColor(isActive ? white : ui_.colors.black);
    } else {
        title_->setColor(isActive ? ui_.colors.accent : ui_.colors.black.withAlpha(dimmedAlpha));
        title_->setFontSize(fontSize_ + (isActive ? ui_.screen.toPx(activeGrowth) : 0));
    }
}

} // namespace fuvo
