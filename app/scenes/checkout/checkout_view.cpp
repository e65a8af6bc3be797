/*
 * Builds the order form as items of one scroll list, in the order in which the add methods are
 * called, and floats the order button over it in a separate layer. Each item is inserted with its
 * height already worked out and a callback that draws it later, so the callbacks own copies of
 * what they need or read it from the item's data. Rows that may change in place carry an id, by
 * which the setters find them again. `showButton` comes last, since it adds the closing space and
 * updates the scroll size. The waiting state belongs to the view and not to the button, so it
 * outlives a replaced button.
 */
#include "app/scenes/checkout/checkout_view.h"

#include <algorithm>
#include <utility>

#include "app/data/glyphs.h"
#include "app/screen/screen.h"
#include "app/ui/order_item_row.h"
#include "app/ui/wide_button.h"
#include "platform/display/stage.h"
#include "ui_framework/ui/input_popup.h"
#include "ui_framework/ui/loader.h"
#include "ui_framework/ui/row.h"
#include "ui_framework/ui/select.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

// In design units.
constexpr double margin = 16;
// The least height of a row from `addItem`, which grows when its content is taller.
constexpr double rowHeight = 64;
constexpr double addressHeight = 80;
constexpr double noteHeight = 60;
constexpr double summaryLineHeight = 20;
constexpr double orderTitleHeight = 50;
constexpr double spaceHeight = 20;
constexpr double textSize = 14;
constexpr double storeNameSize = 20;
constexpr double hintTextSize = 13;
constexpr double hintGlyphSize = 28;
// The glyph is centred in a box this wide at the left edge of the hint, and the message starts
// where the box ends.
constexpr double hintGlyphBox = 52;
constexpr double hintGap = 8;
constexpr double buttonRise = 30;

/// The share of a switch row's width that belongs to its title.
constexpr double titleShare = 0.75;
constexpr auto noteId = "message";
constexpr auto buttonLoaderTag = "order_button";
constexpr double buttonLoaderSize = 24;

// A style with the number 3 gives "form_row_3". Two rows of the same style would share an id, so
// `setTitle` relies on a style being used once in the form.
std::string idOf(CheckoutRowStyle style)
{
    return "form_row_" + std::to_string(static_cast<int>(style));
}

} // namespace

CheckoutView::CheckoutView(Screen& scene)
    : Page(scene, {.navbar = {{.title = scene.app.strings.getKey("order_title")}},
                   .loader = {.tag = "checkout", .locksInput = true}}),
      list_(addList({.bottomPadding = ui.screen.getBottomInset(),
                     .noRecycle = true,
                     .onRowTouch = [this](const RowTouchEvent& event) { onRowTouch(event); }},
                    {.swipeGoesBack = true}))
{
}

void CheckoutView::onRowTouch(const RowTouchEvent& event)
{
    // Only switch rows carry `SplitTaps`, so touches on other rows, or on none, end here. On a
    // screen 400 wide the border is at 300: a touch at 299 runs the title's action, one at 300 the
    // switch's. Both actions must be set, as calling an empty `std::function` throws.
    if (const SplitTaps* taps = event.item ? event.item->dataAs<SplitTaps>() : nullptr)
        (event.x < screenWidth * titleShare ? taps->onTitle : taps->onSwitch)();
}

void CheckoutView::removeAllItems()
{
    // The order button is not an item of the list, so it stays up until `showButton` replaces it.
    list_.removeAllItems(true);
}

void CheckoutView::addHint(Hint kind, std::string message)
{
    const Color color = kind == Hint::warning ? ui.colors.red : ui.colors.blue;
    const std::string glyph = kind == Hint::warning ? glyphs::alert : glyphs::infoCircle;
    const auto draw = [this, color, glyph, message = std::move(message)](ScrollRow& row) {
        const double width = screenWidth - 2 * px(margin);
        // Positions in a row count from its middle. With a screen 360 wide and one pixel per unit,
        // the box is 328 wide and runs from -164 to 164. The glyph's centre is at (52 - 328) / 2 =
        // -138, and the message starts at -112 and is 268 wide, ending 8 before the right edge.
        row.add<Rect>({.width = width,
                       .height = row.contentHeight - px(hintGap),
                       .cornerRadius = px(hintGap),
                       .fill = color.withAlpha(0.12)});
        addText(row, {ui.fonts.icons, px(hintGlyphSize), color}, {.text = glyph, .x = (px(hintGlyphBox) - width) / 2});
        addText(row, {ui.fonts.regular, px(hintTextSize), ui.colors.blackLite},
                {.text = message,
                 .x = px(hintGlyphBox) - width / 2,
                 .width = width - px(hintGlyphBox + hintGap),
                 .anchorX = 0});
    };
    list_.insertItem({.height = px(rowHeight), .onRender = draw});
}

void CheckoutView::addStoreInfo(const std::string& name, std::string description)
{
    const auto centred = [this](std::string words, const std::string& font, double size) {
        return Text::Options{.text = std::move(words),
                             .width = screenWidth - 2 * px(margin),
                             .anchorY = 0,
                             .font = font,
                             .fontSize = px(size),
                             .align = Align::center,
                             .color = ui.colors.blackLite};
    };
    // Both texts are measured before the insertion, because the item needs its height at once.
    // With `anchorY` 0 a text's y is its top edge: an upper text 30 high and a lower one 40 high
    // make a block of 70, placed at -35 and -5 around the row's middle.
    Text::Options upper = centred(ui.string_util.upper(name), ui.fonts.semi_bold, storeNameSize);
    Text::Options lower = centred(std::move(description), ui.fonts.regular, textSize);
    const double upperHeight = content.stage().measure(upper).height;
    const double height = upperHeight + content.stage().measure(lower).height;
    upper.y = -height / 2;
    lower.y = upper.y + upperHeight;
    list_.insertItem({.height = height + 2 * px(margin), .onRender = [upper, lower](ScrollRow& row) {
                          row.add<Text>(upper);
                          row.add<Text>(lower);
                      }});
}

void CheckoutView::addItem(CheckoutRowParams params, Action onTap)
{
    // A long address or company name makes its row grow rather than run into the next.
    auto& sample = content.add<CheckoutRow>(ui, params);
    // The sample is a real row, built only to learn how high these params come out. A sample 96
    // high gives a row of 96, while one of 50 still gets the minimum for its style.
    const double height =
        std::max(px(params.style == CheckoutRowStyle::delivery_address ? addressHeight : rowHeight), sample.height());
    sample.remove();

    // Captures no params: the row is drawn from the item's data, so a title changed by `setTitle`
    // also survives a new drawing. The update keeps a reference into that data, which therefore
    // has to be changed in place and not replaced. It passes on the title and the highlight only.
    const auto draw = [this](ScrollRow& row) {
        const CheckoutRowParams& shown = *row.item().dataAs<CheckoutRowParams>();
        row.update = [&drawn = row.add<CheckoutRow>(ui, shown), &shown] {
            drawn.setTitle(shown.text);
            drawn.highlight(shown.highlight);
        };
    };
    list_.insertItem(
        {.id = idOf(params.style), .height = height, .data = params, .onRender = draw, .onTap = std::move(onTap)});
}

// Does nothing when the form has no row of this style.
void CheckoutView::setTitle(CheckoutRowStyle row, std::string title)
{
    if (ScrollItem* item = list_.getItem(idOf(row))) {
        CheckoutRowParams& shown = *item->dataAs<CheckoutRowParams>();
        shown.text = std::move(title);
        shown.highlight = false;
        list_.refreshItem(item->index);
    }
}

void CheckoutView::addSwitchRow(std::string title, bool isOn, Action onTitleTap, Action onSwitchTap)
{
    // `isOn` is fixed here. A tap on the switch only runs the caller's action, and the new state
    // shows once the row is added again.
    const RowOptions options{
        .config = {.height = px(rowHeight), .color = transparent},
        .title = {.isActive = true, .text = std::move(title), .font = ui.fonts.regular, .fontSize = px(textSize)},
        .switchControl = SwitchOptions{.isOn = isOn},
        .line = {.isActive = true}};
    // The list's taps, which a touch that stops a fling does not make.
    list_.insertItem({.height = px(rowHeight),
                      .data = SplitTaps{std::move(onTitleTap), std::move(onSwitchTap)},
                      .onRender = [this, options](ScrollRow& row) { ui.newRow(row, options); }});
}

void CheckoutView::addNote(std::string note, Action onTap)
{
    list_.insertItem({.id = noteId,
                      .height = px(noteHeight),
                      .data = std::move(note),
                      .onRender = [this](ScrollRow& row) { drawNote(row); },
                      .onTap = std::move(onTap)});
}

void CheckoutView::drawNote(ScrollRow& row)
{
    const double edge = screenWidth / 2 - px(margin);
    auto& button = ui.newButton(row, {.config = {.width = fitContent, .margin = px(margin)},
                                      .label = {.text = text("order_add_comment"), .fontSize = px(hintTextSize)}});
    // The button's width follows from its label, so it can be placed only after it was made. On a
    // screen 360 wide a button of 100 gets its centre at 180 - 8 - 50 = 122.
    button.setX(screenWidth / 2 - px(hintGap) - button.width() / 2);

    // A note too long for the row is cut off below its last whole line.
    const TextLook look{ui.fonts.regular, px(hintTextSize), ui.colors.grayDarkExtra};
    const double lineHeight = content.stage().measure({.font = look.font, .fontSize = look.fontSize}).height;
    // With a content height of 60 and lines of 17, three whole lines fit and the limit is 51. A
    // shorter note keeps its own height.
    const double tallest = std::floor(row.contentHeight / lineHeight) * lineHeight;
    // Has to come after `setX`, since the note fills the space between the left margin and the
    // button's final left edge.
    const Text::Options box{.x = -edge, .width = button.boundsInParent().left + edge, .anchorX = 0};
    // The text sits in a group of its own, so that an update can clear it without removing the
    // button. The note is looked up through the row's item each time, because `setNote` hands over
    // a new string.
    row.update = [&row, &holder = row.add<Group>(), look, box, tallest] {
        holder.removeChildren();
        Text& note = addText(holder, look, box);
        note.setText(*row.item().dataAs<std::string>());
        note.setHeight(std::min(note.height(), tallest));
    };
    // The text is created only inside the update, so the first drawing has to run it too.
    row.update();
}

void CheckoutView::setNote(std::string note)
{
    if (const ScrollItem* item = list_.getItem(noteId))
        list_.updateItem(std::move(note), item->index);
}

void CheckoutView::addSummary(const std::vector<std::string>& lines)
{
    addSpace(1);
    for (const std::string& line : lines) {
        // Compares addresses, not words, so an earlier line that reads the same as the last is not
        // made bold. With no lines the loop does not run and `back` is not called on an empty
        // vector.
        const std::string& font = &line == &lines.back() ? ui.fonts.bold : ui.fonts.regular;
        addRow({.title = {.text = line, .font = font, .fontSize = px(textSize), .align = Align::right}},
               px(summaryLineHeight));
    }
}

void CheckoutView::addOrderItems(const BasketItems& rows)
{
    addRow({.title = {.text = text("order_your_order"), .font = ui.fonts.semi_bold, .fontSize = px(textSize)}},
           px(orderTitleHeight));
    for (const BasketItem& item : rows) {
        const double price = item.price.value_or(0);
        // A missing price counts as 0. Automatic items are listed only when they cost something,
        // while an item that is not automatic is listed even at 0.
        if (isAutomatic(item) && price == 0)
            continue;
        const auto line = OrderItemRow::optionsFor(
            ui,
            {.name = item.name, .quantity = item.quantity, .price = price, .categoryObjectId = item.categoryObjectId},
            app.currency);
        list_.insertItem({.height = OrderItemRow::getStyle(ui).height,
                          .onRender = [this, line](ScrollRow& row) { row.add<OrderItemRow>(ui, line); }});
    }
}

void CheckoutView::showButton(std::string label, Action onTap)
{
    addSpace(4);
    list_.updateScrollSize();
    // The form is filled repeatedly, and without this the earlier buttons would pile up under the
    // new one.
    if (button_)
        button_->remove();
    // The flag is read at the time of the tap, so a button made before the waiting began also
    // ignores taps.
    button_ = addWideButton(ui, bars, std::move(label), [this, onTap = std::move(onTap)] {
        if (!isButtonWaiting_)
            onTap();
    });
    button_->setY(screenHeight - ui.screen.getBottomInset() - px(buttonRise));
    if (isButtonWaiting_)
        showWaiting();
}

void CheckoutView::setButtonWaiting(bool isWaiting)
{
    // The flag is stored even when there is no button yet, and `showButton` then applies it. An
    // unchanged state returns early, so a second loader is not put on the same button.
    if (std::exchange(isButtonWaiting_, isWaiting) == isWaiting || !button_)
        return;
    if (isWaiting) {
        showWaiting();
    } else {
        ui.loader.remove(buttonLoaderTag);
        if (const Ref<Text> label = button_->label())
            label->setVisible(true);
    }
}

void CheckoutView::showWaiting()
{
    // The label is hidden and not removed, so that the end of the waiting can show it again.
    if (const Ref<Text> label = button_->label())
        label->setVisible(false);
    LoaderOptions loader{.tag = buttonLoaderTag};
    loader.icon.fontSize = px(buttonLoaderSize);
    loader.icon.color = ui.colors.white;
    ui.loader.create(*button_, std::move(loader));
}

void CheckoutView::ask(Question question)
{
    const auto save = [onSave = std::move(question.onSave)](const InputPopupValues& values) {
        // The popup is created with a single input, so the first value is the answer.
        onSave(values.front().text);
    };
    ui.inputPopup.create(screen.untilLeft, {.title = {.text = std::move(question.title)},
                                            .input = {{.config = {.inputType = question.inputType},
                                                       .placeholder = {.text = std::move(question.placeholder)},
                                                       .text = std::move(question.text)}},
                                            .cancel = {.text = text("btn_cancel")},
                                            .confirm = {.text = text("btn_save"), .touchCallback = save}});
}

void CheckoutView::showSelect(SelectOptions options)
{
    if (screen.untilLeft.isAlive())
        ui.select.create(screen.untilLeft, std::move(options));
}

void CheckoutView::addSpace(int units)
{
    list_.insertItem({.height = px(spaceHeight * units)});
}

// `height` is in pixels already, unlike the units of `addSpace`, and serves both the row and its
// list item. The config, arrow and line settings are overwritten here, so what a caller sets there
// has no effect.
void CheckoutView::addRow(RowOptions row, double height)
{
    row.config = {.style = RowStyle::settings, .height = height, .color = transparent};
    row.title.isActive = true;
    row.arrow.isActive = false;
    row.line.isActive = false;
    list_.insertItem({.height = height, .onRender = [this, row](ScrollRow& holder) { ui.newRow(holder, row); }});
}

} // namespace fuvo
