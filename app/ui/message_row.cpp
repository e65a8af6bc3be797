/*
 * Builds a chat bubble around its texts. `addTexts` serves both the visible bubble and the height
 * measurement, so a list's row height comes from the same wrapping as the bubble drawn in it.
 */
#include "app/ui/message_row.h"

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double senderGap = 4;
constexpr double bubblePadding = 20;
constexpr double rowPadding = 32;
constexpr double cornerRadius = 12;
constexpr double sideMargin = 16;

/// The message with the sender's line under it, centred together on the group's origin.
Group& addTexts(const Ui& ui, Group& parent, const MessageRow::Options& options)
{
    const MessageRow::Setting setting = MessageRow::getSetting(ui);
    const bool isCustomers = options.config.sender == MessageRow::Sender::customer;

    auto& texts = parent.add<Group>();
    const Text& message =
        addText(texts, setting.message, {.text = options.message, .width = setting.textWidth, .anchorY = 0});
    addText(texts, setting.sender,
            {.text = options.sender,
             .y = message.height() + ui.screen.toPx(senderGap),
             .width = setting.textWidth,
             .anchorY = 0,
             .align = isCustomers ? Align::right : Align::left});
    // The texts were stacked from zero downwards; moving the group up by half its height centres
    // them on the bubble, which is drawn around the origin.
    texts.setY(-texts.height() / 2);
    return texts;
}

} // namespace

MessageRow::Setting MessageRow::getSetting(const Ui& ui)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    return {.width = ui.screen.contentWidth - px(80),
            .height = px(120),
            .textWidth = ui.screen.contentWidth - px(108),
            .color = ui.colors.gray,
            .message = {ui.fonts.regular, px(16), ui.colors.white},
            .sender = {ui.fonts.regular, px(12), white.withAlpha(0.7)}};
}

// Texts are measured by building them on the stage and removing them again. The row adds 32 where
// the bubble adds 20, which leaves 12 between neighbouring bubbles.
double MessageRow::getRowHeight(Ui& ui, const Options& options)
{
    Group& sample = addTexts(ui, ui.platform.stage.root(), options);
    const double height = sample.height();
    sample.remove();
    return height + ui.screen.toPx(rowPadding);
}

MessageRow::MessageRow(Placement placement, Ui& toolkit, const Options& options) : Component(placement, toolkit)
{
    const Setting setting = getSetting(ui);
    const Group& texts = addTexts(ui, *this, options);
    // The rectangle needs the height of the texts, so it is added after them and then sent behind
    // them.
    add<Rect>({.width = setting.width,
               .height = texts.height() + px(bubblePadding),
               .cornerRadius = px(cornerRadius),
               .fill = options.config.color.value_or(setting.color)})
        .toBack();

    // On a screen 360 wide at one pixel per unit, the bubble is 280 wide and the offset is 40 - 16
    // = 24. The store's bubble then covers -164 to 116, which leaves a margin of 16 at the left
    // edge.
    const double offset = (ui.screen.contentWidth - setting.width) / 2 - px(sideMargin);
    setX(options.config.sender == Sender::store ? -offset : offset);
}

} // namespace fuvo
