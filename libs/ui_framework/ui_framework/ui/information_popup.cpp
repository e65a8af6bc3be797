/*
 * Shows a modal card over a dimmed stage, either as an info block or as a titled list with two
 * buttons, and reports the outcome after it has faded out. `InformationPopupModule::create` adds
 * the popup to the stage's root, and the constructor positions it and draws one of the two styles.
 * The buttons end in `close`, which acts only while `isActive_` is set and clears it on the way
 * in.
 */
#include "ui_framework/ui/information_popup.h"

#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/frame.h"
#include "ui_framework/ui/info.h"
#include "ui_framework/ui/row.h"
#include "ui_framework/ui/stack_panel.h"

namespace ui_framework {

using namespace platform;
using namespace std::chrono_literals;

namespace {

// With ten items the list draws the first seven and leaves out the rest.
constexpr std::size_t mostRows = 7;

// The row is made as a child of the stack and then inserted, which gives it its place. An item
// without a description gets a row with that part switched off.
void drawItem(Ui& ui, StackPanel& stack, const InformationItem& item, double width)
{
    stack.insert(
        ui.newRow(stack, {.config = {.style = RowStyle::settings, .width = width, .height = ui.screen.toPx(32)},
                          .title = {.isActive = true, .text = item.title},
                          .description = {.isActive = !item.description.empty(), .text = item.description},
                          .arrow = {.isActive = false},
                          .line = {.isActive = false}}));
}

} // namespace

// The callback is moved out of the options here, so the drawing methods must use `callback_` and
// not `options.callback`.
InformationPopup::InformationPopup(Placement placement, Ui& ui, Owner owner, InformationPopupOptions options)
    : Group(placement), ui_(ui), owner_(std::move(owner)), callback_(std::move(options.callback))
{
    const InformationPopupSettings settings = ui.infoPopup.getSetting();
    setPosition(settings.x, settings.y);
    if (options.style == InformationStyle::info)
        drawInfo(options, settings.width);
    else
        drawList(options, settings.width);
}

void InformationPopup::setTitle(std::string text)
{
    // `info_` is set by `drawInfo` alone, so this needs a popup of the `info` style.
    info_->setTitle(std::move(text));
}

void InformationPopup::setDescription(std::string text)
{
    info_->setDescription(std::move(text));
}

void InformationPopup::setIsActive(bool isOn)
{
    isActive_ = isOn;
    setAlpha(isOn ? 1 : 0.7);
}

void InformationPopup::close(std::optional<bool> result)
{
    // Tests and clears the flag in one step, so a second tap on a button during the fade ends
    // here.
    if (!std::exchange(isActive_, false))
        return;
    // The result is captured by value because the fade outlasts this call. The popup is removed
    // before the callback runs, and the callback is skipped when its owner is gone by then.
    animate({.alpha = 0, .time = 250ms, .onComplete = [this, result] {
                 remove();
                 if (callback_ && owner_.isAlive())
                     callback_(result);
             }});
}

void InformationPopup::drawInfo(const InformationPopupOptions& options, double width)
{
    const Screen& screen = ui_.screen;
    Rect& dimLayer = add<Rect>({.width = stage().width(), .height = stage().height(), .fill = black.withAlpha(0.2)});
    dimLayer.onTouch([](const TouchEvent&) { return true; });
    dimLayer.setAlpha(0.001);
    dimLayer.animate({.alpha = 1, .time = 300ms});

    Group& content = add<Group>();
    // Starts a whole stage height lower and slides up while the layer behind it darkens, both in
    // 300 ms. On a stage 800 high, y goes from 800 to 0.
    content.setY(stage().height());
    content.animate({.y = 0, .time = 300ms, .easing = Easing::outQuad});

    // The card is 32 narrower than the content area and the info block 64 narrower, which leaves a
    // margin of 16 on either side of the block.
    InfoOptions info{.config = {.width = screen.contentWidth - screen.toPx(64)},
                     .image = {.fileName = options.image},
                     .title = {.text = options.title},
                     .description = {.text = options.description}};
    if (options.accept.isActive) {
        // Closes without an argument, so the callback receives an empty result.
        info.button = {.config = ButtonConfig{.style = ButtonStyle::flatFill, .touchCallback = [this] { close(); }},
                       .label = ButtonLabel{.text = "ok"}};
    }
    info_ = ui_.newInfo(content, std::move(info));
    // The frame takes its height from the finished info block, so it is made last and then has to
    // be sent behind it.
    ui_.newFrame(content, {.width = width, .height = info_->height() + screen.toPx(32), .offset = screen.toPx(1)})
        .toBack();
}

void InformationPopup::drawList(const InformationPopupOptions& options, double width)
{
    const Screen& screen = ui_.screen;
    Rect& dimLayer = add<Rect>({.width = stage().width(), .height = stage().height(), .fill = black});
    dimLayer.setAlpha(0.01);
    dimLayer.swallowTouches();

    Group& content = add<Group>();
    content.setY(stage().height() / 2);
    StackPanel& stack = ui_.newStackPanel(content, {});
    stack.insert(stack.add<Text>({.text = options.title,
                                  .width = width,
                                  .font = ui_.fonts.semi_bold,
                                  .fontSize = screen.toPx(24),
                                  .align = Align::center,
                                  .color = black}),
                 {.padding = {.bottom = screen.toPx(8)}});
    for (std::size_t row = 0; row < std::min(options.items.size(), mostRows); ++row)
        drawItem(ui_, stack, options.items[row], width);
    if (options.items.size() >= mostRows)
        drawItem(ui_, stack, {.title = "..."}, width);
    drawListButtons(stack, options);
    // The frame is 24 taller than the stack, and the stack is moved up by 8 from the middle.
    // Counted from the stack's top edge, that leaves 4 above it and 20 below.
    stack.setY(-stack.height() / 2 - screen.toPx(8));
    ui_.newFrame(content, {.width = width, .height = stack.height() + screen.toPx(24)}).toBack();

    ui_.overlayLayer().insertOverlay(*this);
    dimLayer.animate({.alpha = 0.3, .time = 400ms});
    content.animate({.y = 0, .time = 400ms, .easing = Easing::inSine});
}

// Both buttons sit in one group, 64 to the left and right of its middle, so that the stack places
// them as a single line.
void InformationPopup::drawListButtons(StackPanel& stack, const InformationPopupOptions& options)
{
    const double offset = ui_.screen.toPx(64);
    Group& buttons = stack.add<Group>();
    ui_.newButton(buttons, {.look = Look::android,
                            .config = {.x = -offset, .touchCallback = [this] { close(false); }},
                            .label = {.text = options.cancel, .color = black.withAlpha(0.4)}});
    ui_.newButton(buttons, {.look = Look::android,
                            .config = {.x = offset, .touchCallback = [this] { close(true); }},
                            .label = {.text = options.accept.label, .font = ui_.fonts.semi_bold}});
    stack.insert(buttons, {.padding = {.top = ui_.screen.toPx(8)}});
}

// The stage's root holds the popup, which removes itself at the end of its fade. The returned
// reference should not be used after that.
InformationPopup& InformationPopupModule::create(Owner owner, InformationPopupOptions options) const
{
    return ui.platform.stage.root().add<InformationPopup>(ui, std::move(owner), std::move(options));
}

InformationPopupSettings InformationPopupModule::getSetting() const
{
    const Screen& screen = ui.require(Widget::informationPopup).screen;
    // For a content area 360 wide and a `toPx(32)` of 32, the card is 328 wide and centred at x =
    // 180.
    return {
        .width = screen.contentWidth - screen.toPx(32), .x = screen.contentWidth / 2, .y = screen.contentHeight / 2};
}

} // namespace ui_framework
