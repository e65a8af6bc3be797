/*
 * Draws a fixed search button beside a strip of category chips and keeps one chip in step with the
 * menu below. `addData` fills `items_` and gives the scroll view one list row with an entry for
 * each item; the entries find their item by position in `items_`. The menu reports its scroll
 * position to `setPositionBasedOnListY`, which finds the header just reached and passes its number
 * to `scrollToIndex`. That one moves the strip, sets the flags and has the chips read them again.
 * A tap is only reported to the owner.
 */
#include "app/ui/filter_list.h"

#include <cmath>

#include "app/ui/filter_list_item.h"
#include "ui_framework/libs/scroll_view/scroll_view.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

// Names the one list row that holds the chips; inserting, updating and scrolling them all go
// through this id.
constexpr auto carouselId = "filter_categories";
constexpr double listHeight = 42;
constexpr Size searchSize{66, 34};
constexpr double lineDrop = 25; ///< From the top to the middle of the button and the chips.
constexpr double chipSpacing = 12;
constexpr double shadeHeight = 4;
constexpr double shadeOverlap = 1;
constexpr Gradient shade{black.withAlpha(0.2), transparent};
constexpr Milliseconds scrollTime{800};

// In pixels: how far the menu moves before the strip looks again, and how far past the top a header still counts.
constexpr double followStep = 50;
constexpr double headerReach = 200;

} // namespace

FilterList::Setting FilterList::getSetting(const Ui& ui)
{
    return {.width = ui.screen.toPx(128), .height = ui.screen.toPx(28)};
}

FilterList::FilterList(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.config.x, options.config.y}),
      chipSize_(getSetting(toolkit)),
      onChipTouched_(options.touchCallback)
{
    options.config.resize(chipSize_);
    const double width = ui.screen.contentWidth;
    // In units, 25 + 42 / 2 = 46. The strip then starts at 46 - 42 = 4 and has its middle at 25,
    // level with the button's.
    const double height = px(lineDrop) + px(listHeight) / 2;
    const double searchWidth = px(searchSize.width);

    // Starts one unit above the lower edge and is added before the ground, which covers that unit,
    // so no gap can show between them.
    add<Rect>({.y = height - px(shadeOverlap),
               .width = width,
               .height = px(shadeHeight),
               .anchorX = 0,
               .anchorY = 0,
               .fill = shade});
    // The button is lower than the strip, and the menu must neither show nor be tapped above it.
    add<Rect>({.width = width, .height = height, .anchorX = 0, .anchorY = 0}).swallowTouches();
    ui.newButton(*this, {.config = {.style = ButtonStyle::icon,
                                    .x = searchWidth / 2,
                                    .y = px(lineDrop),
                                    .width = searchWidth,
                                    .height = px(searchSize.height),
                                    .color = white,
                                    .touchCallback = options.searchTouchCallback},
                         .icon = {.text = ui.fonts.icon.search, .color = ui.colors.accent}});
    // The view itself scrolls neither way: the chips sit in a list row inside it, and
    // `scrollToIndex` moves that row.
    list_ = &ui.newScrollView(*this, {.left = searchWidth,
                                      .top = height - px(listHeight),
                                      .width = width - searchWidth,
                                      .height = px(listHeight),
                                      .horizontalScrollDisabled = true,
                                      .verticalScrollDisabled = true,
                                      .backgroundColor = white});
}

void FilterList::addData(std::vector<CategoryStripItem> items)
{
    // Keeping the position, since a return to the top would stop the menu's own scroll.
    list_->removeAllItems(true);
    // Replaced only after the old rows are gone, since their callbacks index `items_` and the new
    // vector may be shorter.
    items_ = std::move(items);
    if (items_.empty())
        return;
    items_.front().is_active = true;

    list_->insertItem({.id = carouselId, .height = px(listHeight), .isList = true, .spacing = px(chipSpacing)});
    for (std::size_t position = 0; position < items_.size(); ++position) {
        const auto report = [this, position] {
            // Hands over a copy, so the item stays whole even if the callback calls `addData` and
            // replaces `items_`.
            if (onChipTouched_)
                onChipTouched_(CategoryStripItem{items_[position]});
        };
        list_->insertListItem(carouselId, {.width = chipSize_.width,
                                           .height = chipSize_.height,
                                           .focus = items_[position].is_active,
                                           .onRender = [this, position](ScrollRow& row) { drawChip(row, position); },
                                           .onTap = report});
    }
    list_->updateScrollSize();
}

void FilterList::drawChip(ScrollRow& row, std::size_t position)
{
    auto& chip = row.add<FilterListItem>(ui, {.config = {.renderer = FilterListItem::Renderer::simple,
                                                         .width = row.contentWidth,
                                                         .isActive = items_[position].is_active},
                                              .title = {items_[position].title},
                                              .background = {.width = row.contentWidth, .height = row.contentHeight}});
    // Reads the flag anew at each update, so a chip already drawn follows `scrollToIndex`; one
    // drawn later gets the flag in `drawChip`.
    row.update = [this, &chip, position] { chip.setIsActive(items_[position].is_active); };
}

void FilterList::scrollToIndex(int index)
{
    list_->scrollListToIndex(carouselId, index, {.time = scrollTime});
    // Positions count from 1, so index 2 switches on `items_[1]` and the rest off; an index
    // outside the list leaves all off. The flag is set before the update, which reads it.
    for (int position = 1; CategoryStripItem & item : items_) {
        item.is_active = position == index;
        list_->updateListItem({}, carouselId, position++);
    }
}

void FilterList::setPositionBasedOnListY(double y)
{
    // Small moves are dropped before the search: from 0, a move to -50 does nothing and one to -51
    // goes on.
    if (items_.empty() || std::abs(y - lastFollowedY_) <= followStep)
        return;
    // Noted even when no header matches, so the next search waits for another step.
    lastFollowedY_ = y;
    for (int index = 1; const CategoryStripItem& item : items_) {
        // The header's distance from the menu's top, negative once it has gone past. At y = -1000
        // a header at 900 gives -100 and counts, one at 1100 gives 100 and is still to come, and
        // one at 750 gives -250 and is too far gone.
        const double header = roundHalfUp(y + item.reference_y_pos);
        // The chip already on is passed over, so the strip does not start the same scroll again.
        if (!item.is_active && header >= -headerReach && header <= 0)
            return scrollToIndex(index);
        ++index;
    }
}

} // namespace fuvo
