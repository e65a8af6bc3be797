/*
 * Draws one list row from options that are first completed by the row styles and then adjusted to
 * each other. One renderer shows a single control, a switch, a button or an arrow; the other lines
 * up its controls in a strip at the right. The two differ in order: the first reserves a fixed
 * width and draws the texts before the control, the second draws the strip first and gives the
 * texts what is left. The row's touch handling is attached only when there is a callback, at first
 * or later, and a touch has to begin on the row to trigger it.
 */
#include "ui_framework/ui/row.h"

#include <cmath>
#include <utility>

#include "platform/display/stage.h"
#include "platform/services/random.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/press.h"
#include "ui_framework/ui/row_styles.h"
#include "ui_framework/ui/stack_panel.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double inactiveAlpha = 0.7;

// In design units.
constexpr double controlWidth = 50;
constexpr double descriptionGap = 2;
constexpr double actionSpacing = 1;

// The result is meant for one row and should not be resolved again, as the description's height
// would be added twice.
RowOptions resolve(Ui& ui, RowOptions given)
{
    RowOptions options = ui.state<RowStyles>().complete(std::move(given));
    // Makes room for the description: a height of 48 with a font size of 14 becomes 62. A
    // settingsCategory row keeps its height.
    if (*options.description.isActive && options.config.style != RowStyle::settingsCategory)
        *options.config.height += *options.description.fontSize;
    // A button rules out the arrow in both renderers, even if the caller asked for both.
    if (*options.button.isActive)
        options.arrow.isActive = false;
    if (*options.title.upper)
        options.title.text = ui.string_util.upper(*options.title.text);
    return options;
}

/// What the row's button is in both renderers.
ButtonOptions buttonOf(const RowOptions& row)
{
    // With a description the button gets half of the already enlarged height, such as 31 of 62.
    return {.config = {.style = row.button.style,
                       .height = *row.config.height / (*row.description.isActive ? 2 : 1),
                       .margin = row.button.margin,
                       .touchCallback = row.button.touchCallback},
            .icon = {.text = row.button.icon, .color = row.button.color}};
}

/// The title or the description, starting at `left`.
template <class Part>
Text::Options wrapped(const Part& part, double left, double width)
{
    return {.text = *part.text,
            .x = left,
            .width = width,
            .anchorX = 0,
            .font = *part.font,
            .fontSize = *part.fontSize,
            .align = *part.align,
            .color = *part.color};
}

} // namespace

Row::Row(Placement placement, Ui& ui, Options options)
    : Group(placement), ui_(ui.require(Widget::row)), options_(resolve(ui, std::move(options)))
{
    const RowConfig& config = options_.config;
    // Hit-testable so that the whole area of the row takes touches, even where its colour is
    // transparent.
    add<Rect>({.width = *config.width, .height = *config.height, .fill = *config.color}).setHitTestable(true);
    // Added before the line, so the line lies over the texts.
    auto& content = add<Group>();
    if (*options_.line.isActive)
        drawLine();
    if (config.renderer == RowDrawing::withActions)
        drawWithActions(content);
    else
        drawWithOneControl(content);

    setPosition(*config.x, *config.y);
    // The callback is already in options_, so this call only attaches the listener.
    if (config.touchCallback)
        setTouchCallback(config.touchCallback);
}

void Row::setTouchCallback(TouchCallback callback)
{
    // The first callback stays; a later one does not replace it.
    if (!options_.config.touchCallback)
        options_.config.touchCallback = std::move(callback);
    // A second listener would run handleTouch twice for each touch.
    if (touchListener_.isActive())
        return;
    touchListener_ = onTouch([this](const TouchEvent& event) {
        handleTouch(event);
        return true;
    });
}

void Row::setIsActive(bool isOn)
{
    // The flag makes handleTouch ignore the row's own touches; the switch and the button are not
    // told.
    options_.config.isActive = isOn;
    setAlpha(isOn ? 1 : inactiveAlpha);
}

void Row::drawWithOneControl(Group& content)
{
    const bool hasButton = *options_.button.isActive;
    // Only a switch or a button reserves width; the arrow does not narrow the texts.
    drawTexts(content, hasSwitch() || hasButton ? ui_.screen.toPx(controlWidth) : 0);

    const double right = *options_.config.width / 2;
    // Read after drawTexts, which may move the title. The switch or button shares the content
    // group with the title, so the two stay level when the group is shifted.
    const double titleY = title_ ? title_->y() : 0;
    if (hasSwitch()) {
        switch_ = ui_.newSwitch(content, *options_.switchControl);
        switch_->setPosition(right - switch_->width() / 2 - *options_.config.margin, titleY);
    } else if (hasButton) {
        drawButton(content, titleY);
    } else if (*options_.arrow.isActive) {
        // Added to the row instead of the content, so it stays at the row's middle whatever the
        // texts do.
        Text& arrow = drawArrow(*this);
        arrow.setX(right - *options_.arrow.margin - arrow.width() / 2);
    }
    if (options_.debug)
        drawDebugBackground();
}

void Row::drawWithActions(Group& content)
{
    auto& strip = ui_.newStackPanel(*this, {.x = ui_.screen.contentWidth / 2,
                                            .orientation = StackOrientation::horizontal,
                                            .direction = StackDirection::left,
                                            .spacing = ui_.screen.toPx(actionSpacing)});
    // Inserted first and therefore nearest the right edge, as the strip grows to the left.
    if (*options_.arrow.isActive)
        strip.insert(drawArrow(strip));
    if (*options_.button.isActive) {
        ButtonOptions button = buttonOf(options_);
        button.config.width = ui_.screen.toPx(controlWidth);
        button_ = strip.insert(ui_.newButton(strip, std::move(button)));
    }
    if (hasSwitch()) {
        switch_ = strip.insert(ui_.newSwitch(strip, *options_.switchControl));
        switch_->setY(0);
    }
    // Has to come last, since the texts wrap at what the finished strip leaves them.
    drawTexts(content, strip.width());
}

void Row::drawTexts(Group& content, double controlsWidth)
{
    const double margin = *options_.config.margin;
    const double left = -*options_.config.width / 2 + margin;
    // With a title width of 360, a margin of 16 and controls of 50, the texts wrap at 360 - 32 -
    // 50 = 278.
    const double wrapWidth = *options_.title.width - 2 * margin - controlsWidth;

    if (*options_.title.isActive) {
        title_ = content.add<Text>(wrapped(options_.title, left, wrapWidth));
        title_->setY(*options_.title.y);
    }
    if (!*options_.description.isActive)
        return;

    // With a description the title's own y no longer counts. Both texts are stacked from 0 and the
    // group is moved up by half: a title 20 high, a gap of 2 and a description 30 high give y
    // values of 10 and 37, and -26 for the group. The height covers the texts alone because the
    // controls are added to the group later.
    const double titleHeight = title_ ? title_->height() : 0;
    if (title_)
        title_->setY(titleHeight / 2);
    description_ = content.add<Text>(wrapped(options_.description, left, wrapWidth));
    description_->setY(titleHeight + ui_.screen.toPx(descriptionGap) + description_->height() / 2);
    content.setY(-content.height() / 2);
}

void Row::drawButton(Group& content, double y)
{
    const RowButton& own = options_.button;
    ButtonOptions button = buttonOf(options_);
    button.label = {.text = own.text, .font = own.font, .fontSize = own.fontSize, .color = own.color};
    button_ = ui_.newButton(content, std::move(button));

    // The offset that brings the button to an edge: 80 wide in a row of 360 gives 140, so its
    // right edge is at 180. An alignment wins over x, which counts only when none is given.
    const double flush = (*options_.config.width - button_->width()) / 2;
    const double alignedX = own.align == Align::right ? flush : own.align == Align::left ? -flush : 0;
    button_->setPosition(own.align ? alignedX : own.x.value_or(0), y);
}

Text& Row::drawArrow(Group& parent)
{
    const RowArrow& arrow = options_.arrow;
    return parent.add<Text>(
        {.text = *arrow.text, .font = *arrow.font, .fontSize = *arrow.fontSize, .color = *arrow.color});
}

void Row::drawLine()
{
    const RowLine& line = options_.line;
    // The sign of the height is dropped, so -1 draws the same line as 1.
    const double thickness = std::abs(*line.height);
    // Keeps the line inside the row: a line of 1 in a row of 48 is centred at 23.5 and ends
    // exactly at the edge.
    const double edge = (*options_.config.height - thickness) / 2;
    add<Rect>({.y = line.align == RowEdge::top ? -edge : edge,
               .width = *options_.config.width,
               .height = thickness,
               .fill = *line.color});
}

void Row::drawDebugBackground()
{
    const auto byte = [this] { return ui_.platform.random.between(1, 255); };
    const Color color = Color::fromBytes(byte(), byte(), byte());
    // Goes behind even the row's own face, so it shows only where that is see-through.
    add<Rect>({.width = *options_.config.width, .height = *options_.config.height, .fill = color}).toBack();
}

bool Row::hasSwitch() const
{
    return options_.switchControl && options_.switchControl->isActive;
}

void Row::handleTouch(const TouchEvent& event)
{
    if (!options_.config.isActive || event.phase == TouchPhase::moved)
        return;
    if (event.phase == TouchPhase::began) {
        press_.begin();
        // Directs the rest of this touch to the row, so that it also hears the phase that lets go.
        stage().setTouchFocus(this);
    } else if (press_.letsGo(event.phase)) {
        // The focus is given up for a cancelled touch too, though only a lifted finger runs the
        // callback. Giving it up first means that a focus set by the callback is not cleared
        // afterwards.
        stage().setTouchFocus(nullptr);
        if (performs(event.phase))
            options_.config.touchCallback(event);
    }
}

Row& Ui::newRow(Group& parent, RowOptions options)
{
    return parent.add<Row>(*this, std::move(options));
}

const RowOptions& Ui::getRowSettings(RowStyle style, std::optional<Look> look)
{
    // These are the defaults before resolve adjusts them to a particular row.
    return require(Widget::row).state<RowStyles>().get(style, look);
}

void Ui::setRowSettings(RowOptions changes)
{
    // Changes the state that resolve reads, so it takes effect for rows made from now on.
    require(Widget::row).state<RowStyles>().set(std::move(changes));
}

} // namespace ui_framework
