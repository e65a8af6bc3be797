/*
 * Shows an order summary over a dimmed screen and confirms it after a timed sequence. The
 * constructor builds the card and starts the animations; the three rows fade in one by one, and
 * the end of the last fade starts the closing fade, whose end calls the confirm callback. There is
 * no separate timer: the countdown is this chain of animations on the popup and its row. The
 * buttons cut it short, one by removing the popup and the other by confirming at once.
 */
#include "app/ui/order_summary_popup.h"

#include "app/ui/checkout_rows.h"
#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/frame.h"
#include "ui_framework/ui/progress_bar.h"
#include "ui_framework/ui/stack_panel.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;
using namespace std::chrono_literals;

namespace {

// Together these set when an untouched popup confirms: the payment row fades from 2400 to 3200 ms,
// the closing fade waits another 1800 ms until 5000 and takes 350, so the callback comes after
// about 5350 ms. The progress bar runs on its own time and triggers nothing, so changing it alone
// does not move the confirmation.
constexpr auto entryTime = 400ms;
constexpr auto progressTime = 4100ms;
constexpr auto rowFadeTime = 800ms;
constexpr auto kindDelay = 1000ms;
constexpr auto phoneDelay = 1800ms;
constexpr auto paymentDelay = 2400ms;
constexpr auto lastChance = 1800ms;
constexpr auto closingTime = 350ms;
constexpr auto countdownTag = "complete_order";

// In design units.
constexpr double spacing = 12;
constexpr double gap = 8;
constexpr double titleSize = 26;
constexpr double barMargins = 96;
constexpr double frameMargins = 64;
constexpr double framePadding = 24;
constexpr double rowIndent = 32;
constexpr double buttonOffset = 64;

} // namespace

void OrderSummaryPopup::create(Ui& ui, Owner owner, const OrderSummary& summary, std::function<void()> onConfirm)
{
    Group& popup = ui.platform.stage.root().add<OrderSummaryPopup>(ui, summary, std::move(onConfirm));
    // The popup hangs on the stage root, not on the owner, so the owner's end has to remove it
    // explicitly. The guard ties that callback to the popup's lifetime, as the popup may well be
    // gone before the owner ends.
    owner.onEnd(popup.lifetime.guard([&popup] { popup.remove(); }));
    ui.overlays->insertOverlay(popup);
}

OrderSummaryPopup::OrderSummaryPopup(Placement placement, Ui& toolkit, const OrderSummary& summary,
                                     std::function<void()> onConfirm)
    : Component(placement, toolkit, {toolkit.screen.contentWidth / 2, toolkit.screen.contentHeight / 2}),
      onConfirm_(std::move(onConfirm))
{
    const double width = ui.screen.contentWidth;
    // Goes in before the panel, so that the card is drawn above it.
    drawDimLayer();

    auto& panel = add<Group>();
    auto& stack = ui.newStackPanel(panel, {.spacing = px(spacing)});
    stack.insert(addText(stack, {ui.fonts.semi_bold, px(titleSize), black}, {.text = "Zamawiam..."}),
                 {.padding = {.bottom = px(gap)}});
    stack.insert(
        ui.newProgressBar(stack, {.progress = 1, .transitionTime = progressTime, .width = width - px(barMargins)}));
    drawRows(stack, summary);
    drawButtons(stack);
    // Rows and buttons must be in the stack by now, since both the centring and the frame's height
    // are taken from it. The frame is therefore created last and then sent behind the content.
    stack.setY(-stack.height() / 2 - px(gap));
    ui.newFrame(panel, {.width = width - px(frameMargins), .height = stack.height() + px(framePadding)}).toBack();

    // The popup's origin is the centre of the screen, so the card starts half a screen lower and
    // slides up to the middle.
    panel.setY(ui.screen.contentHeight / 2);
    panel.animate({.y = 0, .time = entryTime, .easing = Easing::inSine});
}

void OrderSummaryPopup::drawDimLayer()
{
    auto& dim = add<Rect>({.width = ui.screen.contentWidth, .height = ui.screen.contentHeight, .fill = black});
    // Keeps taps beside the card from reaching the screen underneath while the countdown runs.
    dim.swallowTouches();
    dim.setAlpha(0.01);
    dim.animate({.alpha = 0.3, .time = entryTime});
}

void OrderSummaryPopup::drawRows(StackPanel& stack, const OrderSummary& summary)
{
    // The caller gives just the delay and, where needed, the tag and completion; the target alpha
    // and the duration are filled in here, the same for each row.
    const auto addRow = [&](const CheckoutRowParams& params, Transition fade) {
        auto& row = stack.add<CheckoutRow>(ui, params);
        // The card is narrower than the screen that a row wraps its text for.
        row.title().setWidth(row.title().width() - px(rowIndent));
        stack.insert(row).translate(px(rowIndent), 0);
        row.setAlpha(0);
        fade.alpha = 1;
        fade.time = rowFadeTime;
        row.animate(std::move(fade));
    };
    addRow({.style = CheckoutRowStyle::delivery_type,
            .text = summary.deliveryType.title,
            .delivery_type = pictureOf(summary.deliveryType.codename)},
           {.delay = kindDelay});
    addRow({.style = CheckoutRowStyle::phone_number, .text = summary.phone_number}, {.delay = phoneDelay});
    // This fade is also the first part of the countdown. The closing starts from its completion,
    // so this row must remain the one that appears last.
    addRow({.style = CheckoutRowStyle::payment_type, .text = summary.payment_type},
           {.delay = paymentDelay, .tag = countdownTag, .onComplete = [this] { fadeOutAndConfirm(); }});
}

void OrderSummaryPopup::drawButtons(StackPanel& stack)
{
    auto& line = stack.add<Group>();
    // Cancelling only removes the popup: `onConfirm_` is not called, and the countdown ends with
    // it.
    ui.newButton(line, {.look = Look::android,
                        .config = {.x = -px(buttonOffset), .touchCallback = [this] { remove(); }},
                        .label = {.text = "anuluj", .color = black.withAlpha(0.4)}});
    ui.newButton(line, {.look = Look::android,
                        .config = {.x = px(buttonOffset), .touchCallback = [this] { confirm(); }},
                        .label = {.text = "zamów", .font = ui.fonts.semi_bold}});
    stack.insert(line, {.padding = {.top = px(gap)}});
}

void OrderSummaryPopup::fadeOutAndConfirm()
{
    // The delay leaves time to read the payment row and still cancel. The fade applies to the
    // whole popup, including the dimming layer, and carries the same tag as the row's animation
    // before it.
    animate({.alpha = 0, .time = closingTime, .delay = lastChance, .tag = countdownTag, .onComplete = [this] {
                 confirm();
             }});
}

// Removal ends the countdown and the buttons, so nothing can confirm a second time.
void OrderSummaryPopup::confirm()
{
    remove();
    onConfirm_();
}

} // namespace fuvo
