/*
 * Lays out the order page: a bar with the coloured headline, a scrolling list of rows, and
 * floating buttons over its lower end. The constructor builds the bar, the list and the button
 * panel; the owner then calls the add methods from top to bottom, since each appends to the same
 * list. Rows are stored as a height and a drawing function, so what a row shows must be captured
 * by value. Delayed work is tied to screen.untilLeft, because its callbacks use this object. Sizes
 * are constants in design units and go through px or toPx before they meet pixel values.
 */
#include "app/scenes/order/order_view.h"

#include "app/data/glyphs.h"
#include "app/scenes/order/big_code.h"
#include "app/screen/screen.h"
#include "app/ui/message_row.h"
#include "app/ui/order_item_row.h"
#include "app/ui/wide_button.h"
#include "platform/display/stage.h"
#include "ui_framework/ui/row.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double sentenceTitleSize = 18;
constexpr double stateLineHeight = 2;
constexpr auto stateLineDelay = 500ms;
constexpr auto stateLineTime = 500ms;

constexpr double margin = 16;
constexpr double spaceUnderList = 100;
constexpr double spaceHeight = 20;
constexpr double iconRowPadding = 20;
constexpr double dayHeight = 48;
constexpr double statusPadding = 8;
constexpr double sumPadding = 8;
constexpr double sumSize = 15;
constexpr double orderAgainHeight = 76;
constexpr auto scrollSizeDelay = 100ms;

constexpr Color storeBubbleColor = black.withAlpha(0.4);
constexpr double unseenStartScale = 0.1;
constexpr auto unseenDelay = 500ms;
constexpr auto unseenGrowth = 500ms;
constexpr auto unseenScrollTime = 300ms;

constexpr double buttonRadius = 28;
constexpr double buttonGlyphSize = 28;
constexpr double buttonSpacing = 12;
constexpr double helpHeight = 44;

/// The buttons stand above the system's bar, and the last row must be able to clear both.
double roomForButtons(const Ui& ui)
{
    return ui.screen.toPx(spaceUnderList) + ui.screen.getBottomInset();
}

// A free function taking Ui, as it supplies the argument for the Page base before any member
// exists. The tone is a member pointer applied to the current colours, so it must be set: the null
// default of OrderHeadline cannot be used here. Without a fixed size the bar is left to choose its
// own.
PageOptions pageOf(const Ui& ui, const OrderHeadline& headline)
{
    return {
        .navbar = {{.title = headline.title,
                    .fontSize = headline.hasOwnSize ? std::optional{ui.screen.toPx(sentenceTitleSize)} : std::nullopt,
                    .textColor = ui.colors.*headline.tone}}};
}

} // namespace

// The panel's position is the bottom inset plus margin and radius, 16 + 28 = 44 units, up from the
// screen's lower edge. It fills leftwards from the right margin.
OrderView::OrderView(Screen& scene, const OrderHeadline& headline, std::string pickupCode)
    : Page(scene, pageOf(scene.ui, headline)),
      pickupCode_(std::move(pickupCode)),
      list_(addList({.bottomPadding = roomForButtons(ui)}, {.swipeGoesBack = true})),
      buttons_(ui.newStackPanel(bars, {.x = screenWidth - px(margin),
                                       .y = screenHeight - ui.screen.getBottomInset() - px(margin + buttonRadius),
                                       .orientation = StackOrientation::horizontal,
                                       .direction = StackDirection::left,
                                       .spacing = px(buttonSpacing)}))
{
    // Must come before fitTitle, which measures the width of the right-hand buttons; added later,
    // the code button would take room already given to the title.
    if (headline.offersCode)
        addCodeButton();
    fitTitle();
    addStateLine(ui.colors.*headline.tone);
}

void OrderView::addCodeButton()
{
    navbar->addToRightButtons({.config = {.style = ButtonStyle::icon,
                                          .height = navbar->barHeight(),
                                          .touchCallback = [this] { expandTouched(); }},
                               .icon = {.text = glyphs::expand, .color = ui.colors.accent}});
}

/// The titles of this screen are longer than most, and must not run under the bar's buttons.
void OrderView::fitTitle()
{
    Text& title = *navbar->title();
    // Positions in the bar are counted from its centre, so the left button's edge is negative.
    const double left = navbar->leftButton()->boundsInParent().right;
    const double right = screenWidth / 2 - std::max(navbar->rightButtons()->width(), px(margin));
    // A centred title on iOS can use only twice the smaller side; elsewhere it runs from its own
    // left edge. On a bar 400 wide, with the left button ending at -150 and 80 of buttons on the
    // right, right is 120 and iOS gets 2 * 120 = 240. A title starting at -140 elsewhere gets 120
    // + 140 = 260.
    const double room = ui.config.isIos ? 2 * std::min(-left, right) : right - title.boundsInParent().left;

    // A temporary copy with no width set is shrunk to the room on one line, and only the resulting
    // size is passed to the real title. The copy is removed in the same call.
    Text& unwrapped = addText(bars, {title.font(), title.fontSize()}, {.text = title.text()});
    shrinkToFit(unwrapped, room);
    title.setFontSize(unwrapped.fontSize());
    unwrapped.remove();
}

void OrderView::addStateLine(Color color)
{
    // Anchored at its left edge, so the animated width grows to the right. It starts after half a
    // second and is full one second after the page is built.
    bars.add<Rect>({.y = barsHeight(), .height = px(stateLineHeight), .anchorX = 0, .anchorY = 0, .fill = color})
        .animate({.width = screenWidth, .time = stateLineTime, .delay = stateLineDelay});
}

void OrderView::expandTouched()
{
    app.insertOverlay(content.stage().root().add<BigCode>(ui, pickupCode_));
}

// The row is drawn once into a temporary group just to measure it, and `draw` is then kept for the
// list. It must therefore give the same result each time, depend on nothing that ends with the
// caller, and have no effect beyond the group it is given.
void OrderView::addFittedRow(std::function<void(Group&)> draw, double padding, Action onTap)
{
    auto& sample = content.add<Group>();
    draw(sample);
    // The measured height is already in pixels; only the padding needs converting.
    const double height = sample.height() + px(padding);
    sample.remove();
    list_.insertItem({.height = height, .onRender = std::move(draw), .onTap = std::move(onTap)});
}

void OrderView::addImageRow(IconRow::Image image, std::string title, std::string description, Action onTap)
{
    // Built once and copied into the drawing function, as the arguments are gone by the time the
    // list draws the row.
    const IconRow::Options options{
        .image = std::move(image), .title = {std::move(title)}, .description = {std::move(description)}};
    addFittedRow([this, options](Group& row) { row.add<IconRow>(ui, options); }, iconRowPadding, std::move(onTap));
}

void OrderView::addStatus(std::string title, std::string description)
{
    // The Android look is set on every platform. The description may hold two lines, so the height
    // is measured instead of fixed.
    const RowOptions options{.look = Look::android,
                             .title = {.isActive = true, .text = std::move(title)},
                             .description = {.isActive = true, .text = std::move(description)}};
    addFittedRow([this, options](Group& row) { ui.newRow(row, options); }, statusPadding);
}

void OrderView::addDay(std::string date, bool isAhead)
{
    const IconRow::Options options{.icon = ui.fonts.icon.calendar, .title = {std::move(date)}};
    // A day still ahead is drawn active and a past one inactive. The flag is fixed when the row is
    // added and does not follow the clock.
    list_.insertItem({.height = px(dayHeight), .onRender = [this, options, isAhead](ScrollRow& row) {
                          row.add<IconRow>(ui, options).setIsActive(isAhead);
                      }});
}

void OrderView::addSum(std::string line)
{
    const TextLook look{ui.fonts.semi_bold, px(sumSize), ui.colors.blackLite};
    // The width leaves a margin on both sides, so a long line can wrap, and the measured row then
    // grows with it.
    const Text::Options text{.text = std::move(line), .width = screenWidth - 2 * px(margin)};
    addFittedRow([look, text](Group& row) { addText(row, look, text); }, sumPadding);
}

void OrderView::addSpace(int count)
{
    // One item covers the whole gap: a count of 3 gives a single empty row of 60 units, with a
    // drawing function that does nothing.
    list_.insertItem({.height = count * px(spaceHeight), .onRender = [](ScrollRow&) {}});
}

void OrderView::addProduct(const OrderProduct& line)
{
    // Everything the row needs is copied out of the product here, so the order need not outlive
    // the list.
    const auto options =
        OrderItemRow::optionsFor(ui, {line.name, line.quantity, line.price, line.categoryObjectId}, app.currency);
    list_.insertItem({.height = OrderItemRow::getStyle(ui).height,
                      .onRender = [this, options](ScrollRow& row) { row.add<OrderItemRow>(ui, options); }});
}

void OrderView::addOrderAgain(Action onTap)
{
    // The tap belongs to the whole row, not to the button drawn in it.
    list_.insertItem({.height = px(orderAgainHeight),
                      .onRender = [this](ScrollRow& row) { addWideButton(ui, row, "zamów ponownie", {}).setX(0); },
                      .onTap = std::move(onTap)});
}

void OrderView::addThread(const std::vector<ThreadEntry>& thread)
{
    std::optional<int> lastUnseen;
    for (const ThreadEntry& entry : thread) {
        addMessage(entry);
        // Rows are numbered from 1, so the count right after an insertion is the number of the new
        // row. Each later unseen message overwrites it, and rows added after the thread leave it
        // valid.
        if (entry.isUnseen)
            lastUnseen = list_.getNumRows();
    }
    // Waits as long as an unseen bubble waits to grow, so both start together. With nothing unseen
    // the list stays where it is.
    if (lastUnseen)
        app.platform.loop.after(unseenDelay, screen.untilLeft, [this, row = *lastUnseen] { scrollToTopOf(row); });
}

void OrderView::addMessage(const ThreadEntry& entry)
{
    using Sender = MessageRow::Sender;
    const MessageRow::Options options{.config = {.color = entry.isFromStore ? storeBubbleColor : ui.colors.blue,
                                                 .sender = entry.isFromStore ? Sender::store : Sender::customer},
                                      .message = entry.text,
                                      .sender = entry.sender};
    const auto draw = [this, options, isUnseen = entry.isUnseen](ScrollRow& row) {
        auto& bubble = row.add<MessageRow>(ui, options);
        if (!isUnseen)
            return;
        // The bubble starts at a tenth of its size and grows to full. The row's height is computed
        // for the full bubble, so the neighbours do not move meanwhile.
        bubble.setScale(unseenStartScale, unseenStartScale);
        bubble.animate({.xScale = 1, .yScale = 1, .time = unseenGrowth, .delay = unseenDelay});
    };
    list_.insertItem({.height = MessageRow::getRowHeight(ui, options), .onRender = draw});
}

void OrderView::scrollToTopOf(int row)
{
    const ScrollItem& item = *list_.getItemAt(row);
    const ScrollItem& last = *list_.getItemAt(list_.getNumRows());
    // Row positions are centres, measured from the middle of the list, so this is the distance
    // from the list's top edge to the row's. In a list 600 high, a row 80 high at 100 gives 100 +
    // 260 = 360.
    const double rowTop = item.y + (list_.height() - item.height) / 2;
    // Never past the list's end, which would leave one message on an empty page.
    const double farthest = last.y + (last.height - list_.height()) / 2 + roomForButtons(ui);
    // A last row 80 high at 300 with 120 of room gives 300 - 260 + 120 = 160, so the list scrolls
    // to -160, not -360. Zero or less means that everything fits and no scrolling is needed.
    if (farthest > 0)
        list_.scrollToPosition({.y = -std::min(rowTop, farthest), .time = unseenScrollTime});
}

void OrderView::updateScrollSize()
{
    // The short delay lets rows added right after this call in the same run be counted too.
    app.platform.loop.after(scrollSizeDelay, screen.untilLeft, [this] { list_.updateScrollSize(); });
}

void OrderView::showOptionsButton(Action onTouch)
{
    addRoundButton(ui.fonts.icon.options, std::move(onTouch));
}

void OrderView::showMessageButton(Action onTouch)
{
    addRoundButton(ui.fonts.icon.message, std::move(onTouch));
}

void OrderView::addRoundButton(const std::string& glyph, Action onTouch)
{
    // Each button is created inside the panel and then inserted to be given its place, so the
    // order of the show calls decides the order on screen.
    buttons_.insert(ui.newButton(
        buttons_,
        {.config = {.style = ButtonStyle::floating, .radius = px(buttonRadius), .touchCallback = std::move(onTouch)},
         .label = {.text = glyph, .fontSize = px(buttonGlyphSize)},
         .icon = {.text = glyph, .fontSize = px(buttonGlyphSize)}}));
}

void OrderView::showHelpButton(Action onTouch)
{
    // Shares the panel with the round buttons, so its place also depends on when it is added. A
    // corner radius of half the height makes the ends half circles.
    buttons_.insert(ui.newButton(buttons_, {.look = Look::android,
                                            .config = {.style = ButtonStyle::raisedFill,
                                                       .height = px(helpHeight),
                                                       .cornerRadius = px(helpHeight) / 2,
                                                       .touchCallback = std::move(onTouch)},
                                            .label = {.text = "pomoc | zgłoś problem"}}));
}

} // namespace fuvo
