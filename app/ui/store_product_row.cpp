/*
 * Lays out one product in one of three styles, each with its own drawing method and default sizes.
 * The constructor first merges the caller's looks into `setting_`, and the drawing methods then
 * take their measures from there, with the row's centre as the origin. The menu and basket styles
 * leave a reference to their quantity text in `counter_`, which `setCounter` and the remove
 * button's callback use later. Option lines have no such text.
 */
#include "app/ui/store_product_row.h"

#include <algorithm>

#include "app/data/glyphs.h"
#include "platform/display/picture.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/stack_panel.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr Color separatorColor = Color::fromBytes(240, 240, 240);
constexpr double separatorDrop = 4;
constexpr double imageSize = 68;
constexpr double imageRadius = 6;
constexpr double imageMargin = 8;
constexpr double imageInset = 4;
constexpr double imageRise = 12;
constexpr double titleMarginTop = 8;
constexpr double descriptionGap = 4;
constexpr double bottomLineRise = 17;
constexpr double bottomLineSpacing = 8;
constexpr double signSize = 18;
constexpr double cutleryOffset = 3;
constexpr double chilliWidth = 14;
constexpr double chilliLead = 4;
// Bounds the loop in `drawSigns`, which adds one picture per step of the spice level.
constexpr int mostChillies = 20; ///< More than a row has room for, whatever the backend says.

constexpr double optionRise = 20;
constexpr double optionPriceDrop = 8;
constexpr double optionRuleReach = 12;

} // namespace

bool isKnownDiet(std::string_view diet)
{
    // An accepted name goes straight into a file name: "vegan" loads
    // app/images/diet_vegan_icon.png. A name added here therefore needs its image.
    return diet == "soyafree" || diet == "glutenfree" || diet == "vegetarian" || diet == "vegan";
}

StoreProductRow::Setting StoreProductRow::getSetting(const Ui& ui, Style style)
{
    const auto px = [&ui](double units) { return ui.screen.toPx(units); };
    const Fonts& fonts = ui.fonts;
    const Colors& colors = ui.colors;

    // Shared by all styles. Fields that a style doesn't set below keep their defaults, such as the
    // description's look in a basket line, which draws no description.
    Setting setting{.width = ui.screen.contentWidth, .margin = px(8), .titleMargin = px(16)};
    switch (style) {
    case Style::menu:
        setting.height = px(90) + px(24);
        setting.title = {fonts.semi_bold, px(16), colors.blackLite};
        setting.description = {fonts.regular, px(12), colors.blackLite};
        setting.price = {fonts.semi_bold, px(16), colors.primary};
        setting.original_price = {fonts.regular, px(14), colors.primary};
        break;
    case Style::basket:
        setting.height = px(74);
        setting.title = {fonts.semi_bold, px(16), colors.black};
        setting.price = {fonts.regular, px(16), colors.primary};
        // Copied from the default price, so a price look that the caller passes in later doesn't
        // reach the counter.
        setting.counter = setting.price;
        setting.remove = {.glyph = glyphs::bin,
                          .look = {fonts.icons, px(26), colors.accent},
                          .width = px(42),
                          .height = px(30),
                          .margin = px(8)};
        break;
    case Style::basketVariant:
        setting.height = px(32);
        setting.title = {fonts.semi_bold, px(14), colors.black};
        setting.price = {fonts.regular, px(12), colors.primary};
        break;
    }
    return setting;
}

StoreProductRow::StoreProductRow(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.config.x, options.config.y}),
      setting_(getSetting(toolkit, options.config.style))
{
    setting_.width = options.config.width.value_or(setting_.width);
    setting_.height = options.config.height.value_or(setting_.height);
    setting_.title = options.title.over(setting_.title);
    setting_.description = options.description.over(setting_.description);
    setting_.price = options.price.over(setting_.price);
    // The former price follows the final colour of the current one. This has to stand between the
    // two merges: earlier it would miss the caller's price colour, later it would overwrite a
    // colour given for the former price itself.
    setting_.original_price.color = setting_.price.color;
    setting_.original_price = options.original_price.over(setting_.original_price);

    switch (options.config.style) {
    case Style::menu:
        drawMenuRow(options);
        break;
    case Style::basket:
        drawBasketLine(options);
        break;
    case Style::basketVariant:
        drawOptionLine(options);
        break;
    }
}

void StoreProductRow::setCounter(int quantity)
{
    // Option lines get here with an empty reference, as `drawOptionLine` never sets one.
    if (!counter_)
        return;
    counter_->setText(std::to_string(quantity));
    // The text is hidden, not removed, so a later quantity can bring it back.
    counter_->setVisible(quantity != 0);
}

void StoreProductRow::drawMenuRow(const Options& options)
{
    const double bottom = setting_.height / 2;
    // Lies 4 units below the row's lower edge, outside its own height.
    add<Rect>({.y = bottom + px(separatorDrop), .width = setting_.width, .height = px(1), .fill = separatorColor});

    const double size = px(imageSize);
    // At one pixel to the unit and a width of 360, the picture's middle is at 180 - 34 - 8 - 4 =
    // 134, so its right edge stays 12 from the row's. It sits 12 above the centre to leave room
    // for the bottom line.
    addRemotePicture(ui, *this, options.image,
                     {.width = size,
                      .height = size,
                      .x = right() - size / 2 - px(imageMargin) - px(imageInset),
                      .y = -px(imageRise),
                      .radius = px(imageRadius),
                      .fade = true,
                      .dontShowPlaceholder = true});
    // Three title margins and, if there is one, the picture are taken off: 360 - 48 - 68 = 244.
    // The texts then run from -164 to 80, and the picture starts at 100.
    drawTexts(options, setting_.width - 3 * setting_.titleMargin - (options.image ? size : 0));

    // Placed by the button alone, so that every row's "+" stands in one column whatever is written beside it.
    const double lineY = bottom - px(bottomLineRise);
    const double controlX = right() - PlusMinus::getSetting(ui).add.width / 2 - px(imageInset);
    // Kept from the quantity control, so that `setCounter` writes into the control's own text.
    counter_ =
        add<PlusMinus>(
            ui, {.x = controlX, .y = lineY, .add = options.add, .counter = options.counter, .stock = options.stock})
            .counter();

    auto& line = ui.newStackPanel(*this, {.x = left() + 2 * setting_.margin,
                                          .y = lineY,
                                          .orientation = StackOrientation::horizontal,
                                          .spacing = px(bottomLineSpacing)});
    if (options.price.isActive)
        drawPrices(line, options);
    // Signs are added whether or not the price is active; without a price they start the line.
    drawSigns(line, options);
}

void StoreProductRow::drawTexts(const Options& options, double width)
{
    // The upper edge of the next text. Each active part moves it down by the height it took plus a
    // gap, so without a title the description starts at the top.
    double top = -setting_.height / 2 + px(titleMarginTop);
    const auto write = [&](const TextPart& part, const TextLook& look, int lines) {
        if (part.isActive)
            top += addLines(ui, *this, part, look, {left() + setting_.titleMargin, top}, width, lines) +
                   px(descriptionGap);
    };
    write(options.title, setting_.title, 1);
    write(options.description, setting_.description, options.descriptionRows);
}

void StoreProductRow::drawPrices(StackPanel& line, const Options& options)
{
    // The former price goes in first and so stands before the current one. An empty result means
    // there is nothing to strike out.
    if (std::string before = priceText(options.original_price.text); !before.empty())
        line.insert(addStruckText(ui, line, setting_.original_price, std::move(before)));
    line.insert(addText(line, setting_.price, {.text = priceText(options.price.text)}));
}

void StoreProductRow::drawSigns(StackPanel& line, const Options& options)
{
    const double size = px(signSize);
    const TextLook glyph{ui.fonts.icons, size, ui.colors.gray};
    const auto insertPicture = [&](const std::string& name, double width, Color tint, StackSlot slot = {}) {
        line.insert(line.add<Picture>(
                        {.file = {"app/images/" + name + "_icon.png"}, .width = width, .height = size, .tint = tint}),
                    std::move(slot));
    };

    // Fork and knife share one group, 3 units to either side of its middle, so the line treats
    // them as a single sign.
    if (options.markings.cutlery_required) {
        auto& cutlery = line.add<Group>();
        addText(cutlery, glyph, {.text = ui.fonts.icon.fork, .x = -px(cutleryOffset)});
        addText(cutlery, glyph, {.text = ui.fonts.icon.knife, .x = px(cutleryOffset)});
        line.insert(cutlery);
    }
    if (options.markings.heating_required)
        line.insert(addText(line, glyph, {.text = ui.fonts.icon.flame}));
    for (const std::string& diet : options.diets) {
        if (isKnownDiet(diet))
            insertPicture("diet_" + diet, size, ui.colors.gray);
    }
    if (options.zero_waste)
        insertPicture("zero_waste", size, ui.colors.green);
    // A level of 0 or below draws nothing, and 25 draws 20. The pictures follow each other without
    // spacing; just the first has a lead of 4 units to set the group apart from the sign before
    // it.
    for (int chilli = 0; chilli < std::min(options.spice_level, mostChillies); ++chilli)
        insertPicture("spice_level", px(chilliWidth), white,
                      {.padding = {.left = chilli == 0 ? px(chilliLead) : 0}, .spacing = 0});
}

// The row's centre line divides the texts: the name stands on it and the price hangs from it. The
// button is level with the middle of the name, and the quantity with the middle of the price.
void StoreProductRow::drawBasketLine(const Options& options)
{
    const double textX = left() + 2 * setting_.titleMargin;
    // At one pixel to the unit and a width of 360 this is 180 - 21 - 8 = 151. The button's left
    // edge is then at 130, and a name starting at -148 gets 278.
    const double buttonX = right() - setting_.remove.width / 2 - setting_.margin;

    // A long name grows upwards and stops short of the button.
    auto& name = addText(*this, setting_.title,
                         {.text = options.title.text,
                          .x = textX,
                          .width = buttonX - setting_.remove.width / 2 - textX,
                          .anchorX = 0,
                          .anchorY = 1});
    // Limits the name to the height of two lines. It has to happen before the button is placed,
    // which uses the final height.
    name.setHeight(std::min(name.height(), linesHeight(ui, setting_.title, 2)));
    const auto& price =
        addText(*this, setting_.price, {.text = priceText(options.price.text), .x = textX, .anchorX = 0, .anchorY = 0});

    // The callback reads `counter_` through `this` when the button is tapped, so it gets the text
    // assigned below although that doesn't exist yet here. `onRemove` is a copy and doesn't depend
    // on the caller's options.
    addGlyphButton(ui, *this, setting_.remove, [this, onRemove = options.remove.touchCallback] {
        onRemove(counter_);
    }).setPosition(buttonX, -name.height() / 2);
    counter_ = addText(*this, setting_.counter,
                       {.text = "x " + options.counter.text(), .x = buttonX, .y = price.height() / 2});
    // A single piece shows no quantity, but the text exists all the same and `counter_` refers to
    // it.
    counter_->setVisible(options.counter.value != 1);
    drawRule(0);
}

void StoreProductRow::drawOptionLine(const Options& options)
{
    // One title margin further in than the name of a basket line, which sets the option under its
    // product.
    const double textX = left() + 3 * setting_.titleMargin;
    // With the default height of 32 the row's upper edge is at -16, so the name starts 4 units
    // above it, closer to the line it belongs to.
    const double top = -px(optionRise);
    auto& name =
        addText(*this, setting_.title, {.text = options.title.text, .x = textX, .y = top, .anchorX = 0, .anchorY = 0});
    // Shortens the name to the room left before the right margin: for a width of 360 that is 180 -
    // 8 + 132 = 304.
    StringUtil::trim(name, right() - setting_.margin - textX);
    addText(*this, setting_.price,
            {.text = priceText(options.price.text),
             .x = textX,
             .y = top + name.height() + px(optionPriceDrop),
             .anchorX = 0});
    drawRule(px(optionRuleReach));
}

// Draws the thin upright line at the left. The extra length goes upwards only, because the middle
// moves up by half of it: a height of 32 with a reach of 12 gives a line of 44 around -6, from -28
// to 16. An option's line thus runs on into the space above its row.
void StoreProductRow::drawRule(double reachAbove)
{
    add<Rect>({.x = left() + setting_.margin,
               .y = -reachAbove / 2,
               .width = px(1),
               .height = setting_.height + reachAbove,
               .fill = ui.colors.primary});
}

} // namespace fuvo
