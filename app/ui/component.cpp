/*
 * Holds what the app's components share: the base class, which places a group and dims it, and
 * free functions that write prices, texts and remote pictures into a parent group. The text
 * helpers all end in `addText`, which applies a `TextLook`; `addLines` first lays a part's own
 * choices over the usual look.
 */
#include "app/ui/component.h"

#include <cmath>

#include "app/misc/text_forms.h"
#include "platform/display/shape.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;

namespace {

constexpr double struckAlpha = 0.5;

} // namespace

std::string priceText(const Price& price)
{
    const double* amount = std::get_if<double>(&price);
    return amount ? numberText(*amount) + " zł" : std::get<std::string>(price);
}

// `Price{}` holds the variant's first alternative, an empty string, so `priceText` then gives no
// text rather than a zero amount.
Price amountOrNothing(std::optional<double> amount)
{
    return amount ? Price{*amount} : Price{};
}

Color inkOnGray(const ui_framework::Ui& ui)
{
    return ui.config.isIos ? ui.colors.blackLite : white;
}

// The look wins over a font, size or colour already set in `text`.
Text& addText(Group& parent, const TextLook& look, Text::Options text)
{
    text.font = look.font;
    text.fontSize = look.fontSize;
    text.color = look.color;
    return parent.add<Text>(std::move(text));
}

void shrinkToFit(Text& text, double width)
{
    // Takes the width to grow in step with the font size: 130 pixels at size 20, to fit 100, gives
    // 15.38, floored to 15. Rounding up could leave the text too wide.
    if (text.width() > width)
        text.setFontSize(std::floor(text.fontSize() * width / text.width()));
}

double linesHeight(ui_framework::Ui& ui, const TextLook& look, int lines)
{
    // The key must hold all that the height depends on, or one look would get another's height.
    // The colour has no part in it.
    const std::string key = look.font + ' ' + std::to_string(look.fontSize) + ' ' + std::to_string(lines);
    return ui.helper.getRowsHeight(look.fontSize, look.font, lines, key);
}

// The height comes from `lines` and not from the text, so a short text takes as much room as a
// full one and what stands below keeps its place.
double addLines(ui_framework::Ui& ui, Group& parent, const TextPart& part, const TextLook& usualLook, Point corner,
                double width, int lines)
{
    const TextLook look = part.over(usualLook);
    const double height = linesHeight(ui, look, lines);
    addText(parent, look,
            {.text = part.text,
             .x = corner.x,
             .y = corner.y,
             .width = width,
             .height = height,
             .anchorX = 0,
             .anchorY = 0});
    return height;
}

Group& addStruckText(ui_framework::Ui& ui, Group& parent, TextLook look, std::string text)
{
    // Set on this function's own copy, before the text and the line are drawn, so that both are
    // equally pale.
    look.color.alpha = struckAlpha;
    auto& group = parent.add<Group>();
    const double width = addText(group, look, {.text = std::move(text)}).width();
    const double thickness = ui.screen.toPx(1);
    group.add<Rect>({.y = thickness, .width = width, .height = thickness, .fill = look.color});
    return group;
}

// The result may be an empty `Ref`, so a caller must test it before use.
Ref<Group> addRemotePicture(ui_framework::Ui& ui, Group& parent, const RemotePicture& picture,
                            ui_framework::ImageParams params)
{
    if (!picture)
        return {};
    return ui.downloadImage.get(parent, {.id = picture.id, .url = picture.fileName, .params = std::move(params)});
}

Component::Component(Placement placement, ui_framework::Ui& toolkit, Point position) : Group(placement), ui(toolkit)
{
    setPosition(position.x, position.y);
}

// Sets the alpha outright, over whatever it was. A new `setInactiveAlpha` shows only from the next
// call that switches the component off.
void Component::setIsActive(bool isActive)
{
    isActive_ = isActive;
    setAlpha(isActive ? 1 : inactiveAlpha_);
}

double Component::px(double units) const
{
    return ui.screen.toPx(units);
}

} // namespace fuvo
