#include "ui_framework/ui/tableview_row.h"

#include "platform/display/text.h"
#include "ui_framework/ui.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr Color descriptionColor{0.1, 0.1, 0.1};

} // namespace

TableviewRow::TableviewRow(Placement placement, Ui& ui, const Options& options) : Group(placement)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    const auto write = [&](const std::optional<std::string>& text, Point units, const TextStyle& style, Color color) {
        if (!text)
            return;
        add<Text>({.text = *text,
                   .x = px(units.x),
                   .y = px(units.y),
                   .width = options.width.value_or(px(320)) - px(32),
                   .anchorX = 0,
                   .font = style.font,
                   .fontSize = px(style.fontSize),
                   .color = color});
    };

    if (options.style == TableviewRowStyle::singleLine) {
        write(options.title, {16, 24}, ui.fonts.body2, black);
    } else if (options.style == TableviewRowStyle::imageTwoLine) {
        write(options.title, {72, 26}, ui.fonts.body2, black);
        write(options.description, {72, 44}, ui.fonts.body1, descriptionColor);
        if (options.imageUrl) {
            ui.downloadImage.get(*this, {.id = options.title,
                                         .url = *options.imageUrl,
                                         .params = {.width = px(54), .height = px(54), .x = px(36), .y = px(36)}});
        }
    }
}

} // namespace ui_framework
