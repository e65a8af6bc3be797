/*
 * Turns remote keys into focus moves, scrolling and reports. Items are sorted into lines as they
 * are added, and each takes the number of its line, counted from 1, as `tv_index`; tiles find
 * their line through their carousel's number, so the carousel must be added first. A key moves
 * `current_`, which is then clamped, and `navigate` compares it with `last_` to shift the
 * highlight and scroll.
 */
#include "ui_framework/libs/scroll_view/remote_focus.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ui_framework/libs/scroll_view/carousel.h"
#include "ui_framework/utils/printer.h"

namespace ui_framework {
namespace {

constexpr double focusedScale = 1.1;
constexpr double blinkAlpha = 0.7;
constexpr platform::Milliseconds effectTime{150};
constexpr platform::Milliseconds moveTime{250};

void showFocus(ScrollRow& row, bool isFocused)
{
    const double scale = isFocused ? focusedScale : 1;
    row.animate({.xScale = scale, .yScale = scale, .time = effectTime});
    // The enlarged row overlaps its neighbours, so it is drawn above them.
    if (isFocused)
        row.toFront();
}

} // namespace

RemoteFocus::RemoteFocus(ScrollView& view, const ScrollViewOptions& options, const Printer& print,
                         std::function<void(RowTouchEvent)> report)
    : view_(view), options_(options), print_(print), report_(std::move(report))
{
}

void RemoteFocus::addItem(const std::shared_ptr<ScrollItem>& item, bool opensLine)
{
    if (item->isCategory())
        return;
    // The second condition matters for the first item after `clear`, since `back()` needs a line
    // to exist.
    if (opensLine || lines_.empty())
        lines_.emplace_back();
    // The carousel is no stop for the cursor itself; its line has length 0 until tiles arrive.
    if (item->isList())
        lines_.back().carousel = item;
    else
        lines_.back().items.push_back(item);
    item->tv_index = static_cast<int>(lines_.size());
}

void RemoteFocus::addTile(const ScrollItem& carousel, const std::shared_ptr<ScrollItem>& tile)
{
    // Lines are numbered from 1, so 0 means that the carousel belongs to none.
    if (carousel.tv_index == 0)
        return;
    tile->tv_index = carousel.tv_index;
    lines_[carousel.tv_index - 1].items.push_back(tile);
}

void RemoteFocus::press(RemoteKey key)
{
    // This shared pointer keeps the item alive even if a report's receiver clears the lines.
    const auto item = itemAt(current_);
    if (!item)
        return;

    switch (key) {
    case RemoteKey::up:
        --current_.line;
        break;
    case RemoteKey::down:
        ++current_.line;
        break;
    case RemoteKey::left:
        if (current_.column > 1)
            --current_.column;
        else
            report_({.state = RemoteState::left_limit});
        break;
    case RemoteKey::right:
        print_(std::to_string(current_.column) + " " + std::to_string(lengthOfLine(current_.line)));
        if (current_.column < lengthOfLine(current_.line))
            ++current_.column;
        else
            report_({.target = item->view.get(), .item = item.get(), .state = RemoteState::right_limit});
        break;
    case RemoteKey::ok:
        choose(*item);
        break;
    }
    keepCursorInRange();
    navigate({});
}

void RemoteFocus::navigate(std::optional<FocusAction> action)
{
    const auto item = itemAt(current_);
    if (!item)
        return;

    if (item->view) {
        if (!action) {
            // An unmoved cursor ends the call here, before any scrolling. A call with an action
            // skips this test and leaves `last_` as it was.
            if (current_ == last_)
                return;
            if (const auto previous = itemAt(std::exchange(last_, current_)); previous && previous->view)
                showFocus(*previous->view, false);
        }
        showFocus(*item->view, action != FocusAction::stop);
        bringIntoCarouselView(*item);
    }
    bringIntoView(*item);
}

std::shared_ptr<ScrollItem> RemoteFocus::itemAt(Cursor cursor) const
{
    // An invalid line has length 0, so this test also guards the line index below.
    if (cursor.column < 1 || cursor.column > lengthOfLine(cursor.line))
        return nullptr;
    return lines_[cursor.line - 1].items[cursor.column - 1];
}

int RemoteFocus::lengthOfLine(int line) const
{
    return line >= 1 && line <= std::ssize(lines_) ? static_cast<int>(lines_[line - 1].items.size()) : 0;
}

void RemoteFocus::choose(ScrollItem& item)
{
    report_({.target = item.view.get(), .item = &item, .state = RemoteState::ok});
    if (!item.view)
        return;
    item.view->animate({.alpha = blinkAlpha, .time = effectTime});
    // The delay lets the fade to 0.7 finish first, so the blink takes 300 milliseconds.
    item.view->animate({.alpha = 1, .time = effectTime, .delay = effectTime});
}

void RemoteFocus::keepCursorInRange()
{
    // The line is clamped first because it decides the column's range: moving from column 5 to a
    // line of 3 items ends in column 3. With no lines both become 1, and `itemAt` finds nothing.
    current_.line = std::max(std::min(current_.line, static_cast<int>(lines_.size())), 1);
    current_.column = std::max(std::min(current_.column, lengthOfLine(current_.line)), 1);
}

void RemoteFocus::bringIntoCarouselView(const ScrollItem& tile)
{
    const auto& carousel = lines_[current_.line - 1].carousel;
    if (!carousel || !carousel->view)
        return;
    // A carousel whose tiles are all in view stays at its start, as it does under a finger.
    const bool fits = static_cast<const Carousel&>(*carousel->view).fitsInView();
    const bool isBeyondStart = tile.x > options_.itemXOffset && !fits;
    // With an offset of 100, a tile at 250 moves the strip to -250; one at 60 returns it to 100,
    // provided it had been scrolled below 0.
    if (isBeyondStart || carousel->view->x() < 0) {
        carousel->view->animate({
            .x = isBeyondStart ? -tile.x : options_.itemXOffset,
            .time = moveTime,
            .easing = platform::Easing::outCirc,
        });
    }
}

void RemoteFocus::bringIntoView(const ScrollItem& item)
{
    // With an offset of 200, an item at 500 scrolls the view to -300.
    if (item.y > options_.navigateYOffset)
        view_.scrollToPosition({.y = options_.navigateYOffset - item.y, .time = moveTime});
    else if (view_.getPosition().y < 0)
        view_.scrollToPosition({.y = 0, .time = moveTime});
}

} // namespace ui_framework
