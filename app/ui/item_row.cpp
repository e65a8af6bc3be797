/*
 * Draws a product in one of five layouts. The constructor takes the style's defaults, applies the
 * caller's sizes, fills in the controls that were not given, and hands over to one drawing method.
 * Apart from the variant, the layouts stack their texts from the top down: `write` returns where a
 * text ends, and the next one starts from there. Positions count from the item's centre.
 */
#include "app/ui/item_row.h"

#include "app/data/glyphs.h"
#include "platform/display/picture.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double textGap = 4;
constexpr double tileControlHeight = 34;
constexpr double rowImageInset = 6;
constexpr double rowImageRise = 16;
constexpr double rowControlRise = 12;
constexpr double rowDescriptionReserve = 100;
constexpr double basketCounterInset = 60;
constexpr double basketButtonGap = 10;
constexpr double controlGap = 16;

} // namespace

ItemRow::Setting ItemRow::getSetting(const Ui& ui, Style style)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    const auto button = [&](std::string glyph, Color color) {
        return GlyphButtonLook{
            .glyph = std::move(glyph), .look = {ui.fonts.icons, px(26), color}, .width = px(50), .margin = px(8)};
    };

    Setting setting{.width = ui.screen.contentWidth,
                    .margin = px(8),
                    .titleMargin = px(16),
                    .imageSize = px(90),
                    .title = {ui.fonts.medium, px(16), ui.colors.black},
                    .description = {ui.fonts.regular, px(14), ui.colors.grayDarkExtra},
                    .price = {ui.fonts.light, px(14), ui.colors.grayDarkExtra},
                    .counter = {ui.fonts.icons, px(14), black},
                    .add = button(glyphs::plus, ui.colors.buttonBg),
                    .remove = button(glyphs::minus, ui.colors.red)};
    switch (style) {
    case Style::tile:
        setting.width = px(90);
        setting.height = px(90) + px(130);
        setting.titleMargin = px(8);
        setting.imageRadius = px(8);
        setting.title.fontSize = px(14);
        setting.description.fontSize = px(12);
        setting.price.fontSize = px(15);
        break;
    case Style::row:
        setting.imageRadius = px(6);
        setting.title.font = ui.fonts.semi_bold;
        // A row with a picture shares the height, description size and price look of one without,
        // so a change below reaches both.
        [[fallthrough]];
    case Style::rowNoImage:
        setting.height = px(90) + px(60);
        setting.description.fontSize = px(13);
        setting.price = {ui.fonts.light, px(20), ui.colors.accent};
        break;
    case Style::basket:
        setting.height = px(100);
        break;
    case Style::variant:
        setting.height = px(70);
        break;
    }
    return setting;
}

// `options_` is declared before `setting_` and so is filled first. `setting_` must read the style
// from the member, as `options` has been moved from by then.
ItemRow::ItemRow(Placement placement, Ui& toolkit, Options options)
    : Component(placement, toolkit, {options.config.x, options.config.y}),
      options_(std::move(options)),
      setting_(getSetting(toolkit, options_.config.style))
{
    const Style style = options_.config.style;
    setting_.width = options_.config.width.value_or(setting_.width);
    setting_.height = options_.config.height.value_or(setting_.height);
    // From here on both optionals hold a value, which the drawing methods rely on when they
    // dereference them.
    options_.add = options_.add.value_or(QuantityButton{.isActive = style == Style::variant});
    options_.counter = options_.counter.value_or(CountPart{.isActive = style == Style::variant});

    if (style == Style::tile)
        drawTile();
    else if (style == Style::basket)
        drawBasket();
    else if (style == Style::variant)
        drawVariant();
    else
        drawRow(style == Style::row);
}

void ItemRow::setCounter(int quantity)
{
    if (!counter_)
        return;
    counter_->setText(std::to_string(quantity));
    counter_->setVisible(true);
}

void ItemRow::drawTile()
{
    // At one pixel per unit and the default height of 220, the picture ends at -110 + 90 = -20.
    // The control's band of 34 follows, centred at -20 + 17 = -3, and the title starts at -20 + 34
    // + 8 = 22.
    const double imageBottom = -setting_.height / 2 + setting_.imageSize;
    drawImage(0, imageBottom - setting_.imageSize / 2);

    const double controlY = imageBottom + px(tileControlHeight) / 2;
    drawControl(controlY).setX(setting_.width / 2 - setting_.margin);
    drawPrice({.x = -setting_.width / 2, .y = controlY, .anchorX = 0, .emboss = Emboss{}});

    const double top = imageBottom + px(tileControlHeight) + setting_.titleMargin;
    const double titleBottom = write(options_.title, setting_.title, top, setting_.width, 0);
    write(options_.description, setting_.description, titleBottom + px(textGap), setting_.width, 0);
}

void ItemRow::drawRow(bool hasImage)
{
    const double width = setting_.width;
    const double inset = setting_.titleMargin;
    add<Rect>({.width = width, .height = setting_.height, .fill = white});
    if (hasImage)
        drawImage(width / 2 - setting_.imageSize / 2 - setting_.margin - px(rowImageInset), -px(rowImageRise));

    // Leaves room for three insets beside a picture and for two without one: at 360 wide, 360 - 90
    // - 48 = 222 or 360 - 32 = 328. Without a picture the description gives up another 100.
    const double titleWidth = hasImage ? width - setting_.imageSize - 3 * inset : width - 2 * inset;
    const double titleBottom = write(options_.title, setting_.title, -setting_.height / 2 + inset, titleWidth, inset);
    write(options_.description, setting_.description, titleBottom + px(textGap),
          hasImage ? titleWidth : titleWidth - px(rowDescriptionReserve), inset);

    auto& control = drawControl(setting_.height / 2 - px(rowControlRise) - setting_.margin);
    // The control is placed only after it is built, since its width is needed. If `add` or
    // `remove` is off, a width of 16 is used instead, which puts its centre at 180 - 8 - 8 = 164
    // in a row 360 wide.
    const double controlWidth = options_.add->isActive && options_.remove.isActive ? control.width() : px(controlGap);
    control.setX(width / 2 - controlWidth / 2 - setting_.margin);
    drawPrice({.x = -width / 2 + 2 * setting_.margin, .y = control.y(), .anchorX = 0});
}

void ItemRow::drawBasket()
{
    const double inset = setting_.titleMargin;
    const double textWidth = setting_.width - 2 * inset;
    const double titleBottom = write(options_.title, setting_.title, -setting_.height / 2 + inset, textWidth, inset);
    const double bottom =
        write(options_.description, setting_.description, titleBottom + px(textGap), textWidth, inset);
    write(options_.price, setting_.price, bottom + px(textGap), textWidth, inset);
    // Both buttons depend on the counter: without it neither is drawn, whatever `add` and `remove`
    // say. In this style it is off unless the caller gives one.
    if (!options_.counter->isActive)
        return;

    const Point place{setting_.width / 2 - px(basketCounterInset), bottom};
    const Ref<Text> label =
        addText(*this, setting_.counter, {.text = options_.counter->text(), .x = place.x, .y = place.y});
    // `change` is both the side and the amount. With the label at 180 - 60 = 120 and buttons 50
    // wide, 1 puts the plus at 120 + 10 + 25 = 155 and -1 puts the minus at 85.
    const auto drawButton = [&](const QuantityButton& button, const GlyphButtonLook& look, int change) {
        if (!button.isActive)
            return;
        // The button and the label are captured by value, because this method has returned by the
        // time of a press. The handler does not change the label itself; it passes it to the
        // callback.
        addGlyphButton(ui, *this, look, [this, button, label, place, change] {
            button.touchCallback(label);
            flyToBasket(ui, *this, std::to_string(change), place);
        }).setPosition(place.x + change * (px(basketButtonGap) + look.width / 2), place.y);
    };
    drawButton(*options_.add, setting_.add, 1);
    drawButton(options_.remove, setting_.remove, -1);
}

void ItemRow::drawVariant()
{
    if (options_.title.isActive) {
        addText(*this, options_.title.over(setting_.title),
                {.text = options_.title.text, .width = setting_.width - 2 * setting_.titleMargin});
    }
    auto& control = drawControl(0);
    // The price is placed from the control: with one 80 wide in a width of 360, the control's
    // centre is at 180 - 40 - 16 = 124 and the price ends at 124 - 80 - 16 = 28.
    control.setX(setting_.width / 2 - control.width() / 2 - px(controlGap));
    drawPrice({.x = control.x() - control.width() - px(controlGap), .anchorX = 1});
}

// A remote picture wins over the placeholder. With neither, the space stays empty, as the layouts
// reserve it regardless.
void ItemRow::drawImage(double x, double y)
{
    const double size = setting_.imageSize;
    const double radius = setting_.imageRadius;
    if (options_.image)
        addRemotePicture(ui, *this, options_.image, {.width = size, .height = size, .x = x, .y = y, .radius = radius});
    else if (!options_.placeholder.empty())
        add<Picture>(
            {.file = {options_.placeholder}, .x = x, .y = y, .width = size, .height = size, .cornerRadius = radius});
}

// An inactive part takes no height, but the callers still add their gap: with the description off,
// the basket's price starts 4 + 4 = 8 below the title.
double ItemRow::write(const TextPart& part, const TextLook& look, double top, double width, double inset)
{
    if (!part.isActive)
        return top;
    const auto& text = addText(
        *this, part.over(look),
        {.text = part.text, .x = inset - setting_.width / 2, .y = top, .width = width, .anchorX = 0, .anchorY = 0});
    return top + text.height();
}

void ItemRow::drawPrice(Text::Options place)
{
    place.text = options_.price.text;
    if (options_.price.isActive)
        addText(*this, options_.price.over(setting_.price), std::move(place));
}

PlusMinus& ItemRow::drawControl(double y)
{
    auto& control =
        add<PlusMinus>(ui, {.y = y, .add = *options_.add, .counter = *options_.counter, .stock = options_.stock});
    // Kept for `counter()` and `setCounter`. The basket does not come through here, so there
    // `setCounter` does nothing.
    counter_ = control.counter();
    return control;
}

} // namespace fuvo
