/*
 * Builds one framework row from the options and sends its touches on to the owner's callbacks. The
 * same row description serves twice, first for a throwaway draft that measures the texts and then
 * for the row that stays, so both are laid out alike. Later changes go through the switch kept
 * from the second row.
 */
#include "app/ui/settings_row.h"

#include <algorithm>

#include "ui_framework/ui.h"
#include "ui_framework/ui/row.h"

namespace fuvo {

using namespace ui_framework;

namespace {

constexpr double switchZone = 80;
constexpr double switchGap = 12;
constexpr double arrowRoom = 24;
constexpr double leastHeight = 56;
constexpr double padding = 12;
constexpr double titleSize = 15;
constexpr double descriptionSize = 12;

RowOptions lookOf(const Ui& ui, const SettingsRow::Options& options)
{
    const Screen& screen = ui.screen;
    RowOptions row{.config = {.style = RowStyle::settings},
                   .title = {.isActive = true, .text = options.title, .fontSize = screen.toPx(titleSize)},
                   .description = {.isActive = !options.description.empty(),
                                   .text = options.description,
                                   .fontSize = screen.toPx(descriptionSize)},
                   .line = {.isActive = options.hasLine}};
    // Tests whether there is a switch, not whether it is on: a switch that is off still gets the
    // 12-unit allowance.
    row.title.width = screen.contentWidth - screen.toPx(options.isOn ? switchGap : arrowRoom);
    if (options.isOn)
        row.switchControl = SwitchOptions{.isOn = *options.isOn};
    return row;
}

} // namespace

SettingsRow::SettingsRow(platform::Placement placement, Ui& toolkit, Options options)
    : Component(placement, toolkit), options_(std::move(options))
{
    RowOptions row = lookOf(ui, options_);
    const double addedByRow = options_.description.empty() ? 0 : px(descriptionSize);
    // At one pixel to the unit, 40 pixels of texts with a description give max(56, 40 + 24) - 12 =
    // 52.
    row.config.height = std::max(px(leastHeight), heightOfTexts() + 2 * px(padding)) - addedByRow;
    row.config.touchCallback = [this](const platform::TouchEvent& touch) { onTouchFrom(touch.xStart); };
    switch_ = ui.newRow(*this, std::move(row)).switchControl();
}

void SettingsRow::setOn(bool isOn)
{
    // Changes the control alone; `options_.isOn` keeps the value the row was built with.
    switch_->isOn(isOn);
}

double SettingsRow::heightOfTexts()
{
    // The height is known only once the texts are laid out, so a draft is built, measured and
    // removed before the real row exists.
    Row& draft = ui.newRow(*this, lookOf(ui, options_));
    const double height = draft.title()->height() + (draft.description() ? draft.description()->height() : 0);
    draft.remove();
    return height;
}

void SettingsRow::onTouchFrom(double x) const
{
    if (options_.onTouch)
        options_.onTouch();
    // With a content width of 360 and one pixel to the unit, the switch zone starts at x = 280.
    // Without `onSwitch` such a touch falls through to `onText`. Without `textZone` x is compared
    // with itself, so the whole remaining width counts.
    if (options_.onSwitch && x >= ui.screen.contentWidth - px(switchZone))
        options_.onSwitch();
    else if (options_.onText && x <= options_.textZone.value_or(x))
        options_.onText();
}

} // namespace fuvo
