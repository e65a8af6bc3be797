#include "ui_framework/ui/card.h"

#include "ui_framework/ui.h"
#include "ui_framework/ui/inherit.h"
#include "ui_framework/ui/shadow.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double inactiveAlpha = 0.8;
constexpr double paddingUnits = 16;

CardOptions resolve(const Theme& theme, CardOptions options)
{
    using Own = CardOptions;
    const bool isIos = phoneLook(options.look, theme.config) == Look::ios;
    const auto px = [&](double androidUnits, double iosUnits) {
        return theme.screen.toPx(isIos ? iosUnits : androidUnits);
    };
    const CardOptions style{.width = theme.screen.contentWidth - px(32, 32),
                            .margin = px(16, 12),
                            .cornerRadius = px(2, 4),
                            .backgroundColor = theme.colors.white,
                            .titleMargin = px(24, 16),
                            .titleFontSize = px(24, 24),
                            .subtitleMargin = px(12, 8),
                            .subtitleFontSize = px(14, 15),
                            .subtitleColor = theme.colors.grayDark,
                            .descriptionMargin = px(16, 16),
                            .descriptionFontSizen = px(14, 15),
                            .buttonsSeparator = isIos,
                            .buttonsMargin = px(8, 4)};
    inherit(options, style, &Own::width, &Own::margin, &Own::cornerRadius, &Own::backgroundColor, &Own::titleMargin,
            &Own::titleFontSize, &Own::subtitleMargin, &Own::subtitleFontSize, &Own::subtitleColor,
            &Own::descriptionMargin, &Own::descriptionFontSizen, &Own::buttonsSeparator, &Own::buttonsMargin);
    return options;
}

} // namespace

Card::Card(Placement placement, Ui& ui, Options options)
    : Group(placement),
      options_(resolve(ui.theme(), std::move(options))),
      background_(add<Rect>({.width = *options_.width,
                             .anchorY = 0,
                             .cornerRadius = *options_.cornerRadius,
                             .fill = *options_.backgroundColor}))
{
    appendText(options_.title, *options_.titleMargin, *options_.titleFontSize, black);
    appendText(options_.subtitle, *options_.subtitleMargin, *options_.subtitleFontSize, *options_.subtitleColor);
    appendText(options_.description, *options_.descriptionMargin, *options_.descriptionFontSizen, black);
    if (!options_.buttons.empty())
        appendButtons(ui);

    background_.setHeight(filledHeight_ + ui.screen.toPx(paddingUnits));
    ui.newShadow(*this, {.width = background_.width(),
                         .height = background_.height(),
                         .radius = *options_.cornerRadius,
                         .anchorY = 0})
        .toBack();
    setPosition(ui.screen.toPx(options_.x), ui.screen.toPx(options_.y));
    setIsActive(options_.isActive);
}

void Card::setIsActive(bool isOn)
{
    options_.isActive = isOn;
    setAlpha(isOn ? 1 : inactiveAlpha);
}

void Card::appendText(const std::string& text, double gap, double fontSize, Color color)
{
    if (text.empty())
        return;
    const auto& drawn = add<Text>({.text = text,
                                   .y = filledHeight_ + gap,
                                   .width = *options_.width - 2 * *options_.margin,
                                   .anchorY = 0,
                                   .fontSize = fontSize,
                                   .color = color});
    filledHeight_ = drawn.y() + drawn.height();
}

void Card::appendButtons(Ui& ui)
{
    if (*options_.buttonsSeparator) {
        const double gap = ui.screen.toPx(paddingUnits);
        add<Rect>({.y = filledHeight_ + gap, .width = *options_.width, .height = 1, .fill = ui.colors.gray});
        filledHeight_ += gap + gap / 4;
    }

    std::optional<double> rowY;
    double left = -*options_.width / 2;
    for (const auto& [tag, buttonOptions] : options_.buttons) {
        Button& button = ui.newButton(*this, buttonOptions);
        rowY = rowY.value_or(filledHeight_ + *options_.buttonsMargin + button.height() / 2);
        button.setPosition(left + button.width() / 2, *rowY);
        left += button.width();
        if (!tag.empty())
            buttons_[tag] = button;
    }
    filledHeight_ = rowY.value() + *options_.buttonsMargin;
}

Card& Ui::newCard(Group& parent, CardOptions options)
{
    return parent.add<Card>(*this, std::move(options));
}

} // namespace ui_framework
