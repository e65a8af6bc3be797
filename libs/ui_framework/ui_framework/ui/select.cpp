/*
 * Shows a sheet with a list of items over a dim layer and reports what the user picks.
 * SelectModule completes no options itself: it puts the sheet on the stage's root and registers it
 * as an overlay, while the constructor merges in the stored defaults, draws everything and starts
 * the slide. Without a confirm button, a tap on a row closes the sheet and reports that row. With
 * one, taps switch rows on and off in chosen_, which confirm() hands over. The callbacks are
 * skipped once the owner is gone.
 */
#include "ui_framework/ui/select.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/stage.h"
#include "ui_framework/libs/scroll_view/scroll_view.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/inherit.h"
#include "ui_framework/ui/row.h"
#include "ui_framework/ui/toast.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr Milliseconds slideTime{300};
constexpr double headerUnits = 66;
constexpr double cornerUnits = 8;

struct SelectStyle {
    // x and y get no default here, so the constructor falls back to the middle of the stage.
    // `height` is not the sheet's size but how far below its group's origin it comes to rest.
    explicit SelectStyle(const Theme& theme)
        : defaults{.config = {.width = theme.screen.contentWidth,
                              .height = theme.screen.toPx(20),
                              .color = theme.config.primaryColor},
                   .title = {.font = theme.fonts.medium,
                             .fontSize = theme.screen.toPx(18),
                             .color = theme.colors.white,
                             .align = Align::center},
                   .cancel = {.isActive = true, .label = {"Zamknij", theme.colors.white}},
                   .confirm = {.isActive = false, .label = {"Wybierz", theme.colors.white}}}
    {
    }

    SelectOptions defaults;
};

// Callbacks, items, columns, the selection limit and `require_selection` are not inherited: they
// come from each call's own options, and setStyle() cannot preset them.
SelectOptions completed(SelectOptions options, const SelectOptions& style)
{
    inherit(options.config, style.config, &SelectConfig::x, &SelectConfig::y, &SelectConfig::width,
            &SelectConfig::height, &SelectConfig::color);
    options.title = completed(std::move(options.title), style.title);
    inherit(options.cancel, style.cancel, &SelectCancel::isActive);
    inherit(options.cancel.label, style.cancel.label, &SelectButtonLabel::text, &SelectButtonLabel::color);
    inherit(options.confirm, style.confirm, &SelectConfirm::isActive);
    inherit(options.confirm.label, style.confirm.label, &SelectButtonLabel::text, &SelectButtonLabel::color);
    return options;
}

} // namespace

Select::Select(Placement placement, Ui& ui, Owner owner, SelectOptions options)
    : Group(placement),
      ui_(ui),
      owner_(std::move(owner)),
      options_(completed(std::move(options), ui.select.getSetting()))
{
    // Checked up front because confirm() calls the callback without testing it.
    if (*options_.confirm.isActive && !options_.confirm.callback)
        throw std::invalid_argument("a sheet of multiple choice needs a callback");

    const SelectConfig& config = options_.config;
    setPosition(config.x.value_or(stage().centerX()), config.y.value_or(stage().centerY()));
    drawDimLayer();

    Group& sheet = add<Group>();
    const double height = stage().height() - ui.screen.toPx(20);
    sheet.add<Rect>({.width = *config.width, .height = height, .cornerRadius = ui.screen.toPx(cornerUnits)})
        .swallowTouches();
    drawHeader(sheet, -height / 2);
    drawList(sheet, -height / 2 + ui.screen.toPx(headerUnits));
    // Starts one stage height down, out of sight. On a stage 800 high, at one pixel per unit, the
    // sheet is 780 high and centred on 400, so its top edge starts at 400 + 800 - 390 = 810 and
    // rests at 30 with the default offset of 20.
    sheet.setY(stage().height());
    sheet.animate({.y = *config.height, .time = slideTime, .easing = Easing::outQuad});
}

void Select::close(bool force)
{
    // The order of the tests matters: a refused close must not set isClosing_, or later forced
    // calls would be ignored too. Once set, the flag stays, so repeated calls start no second
    // slide.
    if ((options_.config.require_selection && !force) || std::exchange(isClosing_, true))
        return;
    // The fade-in may still be running when a button closes the sheet early, and it would work
    // against the fade-out.
    dimLayer_->cancelTransitions();
    dimLayer_->animate({.alpha = 0, .time = slideTime});
    // The whole group slides, dim layer included, and is removed only at the end, so its members
    // can still be used right after close().
    animate({.y = 1.5 * stage().height(), .time = slideTime, .onComplete = [this] { remove(); }});
}

void Select::setIsActive(bool isOn)
{
    setAlpha(isOn ? 1 : 0.7);
}

void Select::drawDimLayer()
{
    // Three stage heights tall so that it still covers the stage while close() slides the group
    // away. On a stage of 800 the group ends at 1200, where the layer's top is 1200 - 20 - 1200 =
    // -20.
    dimLayer_ =
        add<Rect>({.y = -ui_.screen.toPx(20), .width = stage().width(), .height = 3 * stage().height(), .fill = black});
    dimLayer_->setAlpha(0.001);
    dimLayer_->onTouch([](const TouchEvent&) { return true; });
    const Handle opening = dimLayer_->animate({.alpha = 0.1, .time = slideTime});
    // A tap during the fade-in is swallowed without closing. Later taps close without force, so a
    // sheet that requires a selection stays open.
    dimLayer_->onTap([this, opening](const TapEvent&) {
        if (!opening.isActive())
            close();
        return true;
    });
}

void Select::drawHeader(Group& sheet, double top)
{
    const Screen& screen = ui_.screen;
    const double width = *options_.config.width;
    const double height = screen.toPx(headerUnits);
    sheet.add<Rect>({.y = top + height / 2,
                     .width = width,
                     .height = height,
                     .cornerRadius = screen.toPx(cornerUnits),
                     .fill = *options_.config.color});
    // Squares off the header's lower corners.
    sheet.add<Rect>({.y = top + height, .width = width, .height = screen.toPx(2 * cornerUnits)});

    const double line = top + screen.toPx(30);
    Button& cancelButton = drawHeaderButton(sheet, options_.cancel.label, &Select::cancel);
    cancelButton.setPosition(-width / 2 + cancelButton.width() / 2, line);
    // The button is created even when it is hidden, because the title's width is reckoned from it.
    cancelButton.setVisible(*options_.cancel.isActive);

    Caption title = options_.title;
    // The button's width comes off both sides to keep the title centred: 360 with a button of 80
    // leaves 200.
    title.width = width - 2 * cancelButton.width();
    drawCaption(sheet, title).setY(line);

    if (*options_.confirm.isActive) {
        Button& confirmButton = drawHeaderButton(sheet, options_.confirm.label, &Select::confirm);
        confirmButton.setPosition(width / 2 - confirmButton.width() / 2, line);
    }
}

Button& Select::drawHeaderButton(Group& sheet, const SelectButtonLabel& label, void (Select::*action)())
{
    // Ignores presses during the closing slide, so that nothing is reported twice.
    const auto press = [this, action] {
        if (!isClosing_)
            (this->*action)();
    };
    return ui_.newButton(sheet,
                         {.config = {.touchCallback = press}, .label = {.text = label.text, .color = label.color}});
}

void Select::drawList(Group& sheet, double top)
{
    const SelectConfig& config = options_.config;
    // Makes the list end at the stage's lower edge. On a centred sheet with a stage of 800 and an
    // offset of 20, the list is 704 high and runs from -390 + 66 = -324 to 380 within the sheet;
    // adding 20 and 400 gives 800. A larger offset shortens it by the same amount.
    const double height = stage().height() - ui_.screen.toPx(76) - *config.height;
    list_ = ui_.newScrollView(sheet, {.x = 0,
                                      .y = top + height / 2,
                                      .width = config.width,
                                      .height = height,
                                      .bottomPadding = ui_.screen.toPx(50),
                                      .horizontalScrollDisabled = true,
                                      .columns = config.columns});
    // Indexes count from 1 and categories use them up too, so an index is a position in `items`.
    // The handlers keep the index and look the item up when they run.
    for (int index = 1; const SelectItem& item : options_.items) {
        list_->insertItem({.height = heightOf(item),
                           .isCategory = item.isCategory,
                           .onRender = [this, index](ScrollRow& row) { drawRow(row, index); },
                           .onTap = [this, index] { tapRow(index); }});
        // Rows that start switched on count towards the limit in toggle().
        if (item.switchIsOn && !item.isCategory)
            chosen_.push_back({item, index});
        ++index;
    }
    list_->updateScrollSize();
}

double Select::heightOf(const SelectItem& item)
{
    if (item.isCategory)
        return *ui_.getRowSettings(RowStyle::settingsCategory).config.height;

    double height = item.height.value_or(*ui_.getRowSettings(RowStyle::settings).config.height);
    // Measures the height by drawing the row with its texts and removing it at once; the result
    // replaces the item's own height.
    if (item.auto_height) {
        Row& sample =
            ui_.newRow(*this, {.config = {.style = RowStyle::settings, .width = options_.config.width},
                               .title = {.isActive = true, .text = item.title},
                               .description = {.isActive = item.description.has_value(), .text = item.description}});
        height = sample.height();
        sample.remove();
    }
    // At one pixel per unit, a height of 50 becomes 66 with a description, whether it was given or
    // measured.
    return item.description ? height + ui_.screen.toPx(16) : height;
}

void Select::drawRow(ScrollRow& row, int index)
{
    const SelectItem& item = itemAt(index);
    if (item.isCategory) {
        ui_.newRow(row, {.config = {.style = RowStyle::settingsCategory, .width = row.contentWidth},
                         .title = {.isActive = true, .text = item.title},
                         .line = {.isActive = item.line}});
        return;
    }

    // The switch is drawn only for multiple choice. The arrow is turned off explicitly because the
    // settings style may turn it on. No touch callback is passed, as taps arrive through the list
    // item's onTap.
    Row& drawn = ui_.newRow(
        row, {.config = {.style = RowStyle::settings, .width = row.contentWidth, .height = row.contentHeight},
              .title = {.isActive = true,
                        .text = item.title,
                        .font = item.title_font,
                        .fontSize = item.title_font_size,
                        .color = item.title_color,
                        .width = row.contentWidth,
                        .align = item.title_align},
              .description = {.isActive = item.description.has_value(),
                              .text = item.description,
                              .color = item.description_color,
                              .align = item.description_align},
              .switchControl = SwitchOptions{.isOn = isChosen(index), .isActive = *options_.confirm.isActive},
              .arrow = {.isActive = false},
              .line = {.isActive = item.line_is_active}});
    drawn.setAlpha(item.isActive ? 1 : 0.6);
    // Lets a drawn row read its switch state from chosen_ again without being rebuilt.
    if (const Ref<Switch> control = drawn.switchControl())
        row.update = [this, control, index] { control->isOn(isChosen(index)); };
}

const SelectItem& Select::itemAt(int index) const
{
    return options_.items.at(static_cast<std::size_t>(index - 1));
}

bool Select::isChosen(int index) const
{
    return std::ranges::find(chosen_, index, &SelectChoice::index) != chosen_.end();
}

void Select::tapRow(int index)
{
    const SelectItem& item = itemAt(index);
    if (isClosing_ || !item.isActive)
        return;
    if (*options_.confirm.isActive) {
        if (!item.isCategory)
            toggle(index);
        return;
    }
    // Forced, since the tap is itself the required selection. `item` points into options_, which
    // lives on until the slide ends.
    close(true);
    if (options_.callback && owner_.isAlive())
        options_.callback({item, index});
}

// chosen_ keeps the order of tapping, so a row switched off and on again moves to the end. With a
// limit of 2 and two rows on, a third adds nothing and brings up the toast.
void Select::toggle(int index)
{
    if (isChosen(index))
        std::erase_if(chosen_, [index](const SelectChoice& choice) { return choice.index == index; });
    else if (std::ssize(chosen_) < options_.config.limit_of_selection)
        chosen_.push_back({itemAt(index), index});
    else
        ui_.newToast({.config = {.y = stage().centerY()}, .label = {.text = "wybrałeś już wszystkie produkty"}});
    list_->refreshItem(index);
}

void Select::cancel()
{
    // Here the callback runs before the close. If it closes the sheet itself, the forced close
    // below returns at once.
    if (options_.cancel.callback && owner_.isAlive())
        options_.cancel.callback();
    close(true);
}

// The choices may be empty, as nothing here asks for at least one.
void Select::confirm()
{
    close(true);
    if (owner_.isAlive())
        options_.confirm.callback(chosen_);
}

// The returned reference is good only until the sheet has closed and removed itself.
Select& SelectModule::create(Owner owner, SelectOptions options) const
{
    Overlays& layer = ui.overlayLayer();
    Select& sheet = ui.platform.stage.root().add<Select>(ui, std::move(owner), std::move(options));
    layer.insertOverlay(sheet);
    return sheet;
}

// Fields left empty keep their present defaults. Sheets already open are unaffected, as each holds
// its own completed options.
void SelectModule::setStyle(SelectOptions changes) const
{
    ui.state<SelectStyle>().defaults = completed(std::move(changes), getSetting());
}

const SelectOptions& SelectModule::getSetting() const
{
    return ui.require(Widget::select).state<SelectStyle>().defaults;
}

} // namespace ui_framework
