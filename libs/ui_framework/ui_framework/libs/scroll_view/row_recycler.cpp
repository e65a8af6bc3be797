/*
 * Keeps the items near the view drawn and, if recycling is on, removes the others. Requests made
 * by `wake` merge into one pending cycle, which adds nearby positions to `watched_` and moves
 * their items between the drawing states by adding or cancelling jobs in the render queue.
 * `reach_` has one entry for each position of the list, so it must be extended after an append and
 * rebuilt after a rearrangement. Positions lose their meaning when the list changes, which is why
 * jobs are cancelled before items are taken out.
 */
#include "ui_framework/libs/scroll_view/row_recycler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/display/stage.h"
#include "ui_framework/libs/que_manager.h"
#include "ui_framework/libs/scroll_view/scroll_content.h"

namespace ui_framework {
namespace {

using enum ScrollItem::Drawing;

constexpr platform::Milliseconds cyclePeriod{17};

/// How far beyond a view's height from the middle an item still counts as near.
double marginOf(const ScrollItem& item)
{
    return 2 * item.height;
}

} // namespace

std::string jobKey(const ScrollItem& item)
{
    return std::to_string(reinterpret_cast<std::uintptr_t>(&item));
}

RowRecycler::RowRecycler(const ScrollItems& items, ScrollContent& content, RenderQueue& queue, bool recycles, Draw draw)
    : items_(items),
      content_(content),
      queue_(queue),
      recycles_(recycles),
      draw_(std::move(draw)),
      createdAt_(content.stage().loop().now())
{
}

void RowRecycler::wake()
{
    if (nextCycle_.isActive() || items_.empty())
        return;
    platform::EventLoop& loop = content_.stage().loop();
    // Cycles keep to multiples of the period since creation: 40 ms after it, the wait is 17 - 40 %
    // 17 = 11 ms, so the cycle runs at 51.
    nextCycle_ = loop.after(cyclePeriod - (loop.now() - createdAt_) % cyclePeriod, content_.lifetime, [this] {
        nextCycle_ = {};
        runCycle();
    });
}

void RowRecycler::itemAppended()
{
    extendReach(*items_.back());
    if (!recycles_)
        watched_.insert(items_.size() - 1);
    wake();
}

void RowRecycler::cancelJobs()
{
    // A queued item stays in `watched_`, because a cycle drops only settled ones, so this finds
    // the waiting jobs.
    for (const std::size_t position : std::exchange(watched_, {}))
        cancelJob(*items_[position]);
}

void RowRecycler::itemsRearranged()
{
    reach_.clear();
    watched_.clear();
    for (std::size_t position = 0; position < items_.size(); ++position) {
        extendReach(*items_[position]);
        if (!recycles_ || items_[position]->drawing != notDrawn)
            watched_.insert(position);
    }
    wake();
}

void RowRecycler::erase(ScrollItem& item)
{
    item.drawing = notDrawn;
    if (!item.view)
        return;
    // A drag goes on although the row under the finger is gone.
    if (content_.stage().touchFocus() == item.view.get())
        content_.stage().setTouchFocus(&content_);
    item.view->remove();
}

void RowRecycler::extendReach(const ScrollItem& item)
{
    const double down = item.y + marginOf(item);
    const double up = item.y - marginOf(item);
    // `upwards` never falls along the list, so the walk back can stop early: 10, 40 and a new 20
    // become 10, 20, 20.
    for (auto earlier = reach_.rbegin(); earlier != reach_.rend() && earlier->upwards > up; ++earlier)
        earlier->upwards = up;
    reach_.push_back({.downwards = reach_.empty() ? down : std::max(down, reach_.back().downwards), .upwards = up});
}

void RowRecycler::runCycle()
{
    watchNearItems();
    for (const std::size_t position : watched_) {
        if (isNear(*items_[position]))
            bringNear(items_[position]);
        else if (recycles_)
            sendAway(items_[position]);
    }
    // Without recycling the far items are drawn too, but their jobs are added after those of the
    // near ones.
    if (!recycles_) {
        for (const std::size_t position : watched_)
            bringNear(items_[position]);
    }
    const auto needsNothingMore = recycles_ ? notDrawn : drawn;
    // With recycling a drawn item stays watched, since a later move may send it away.
    std::erase_if(watched_, [&](std::size_t position) { return items_[position]->drawing == needsNothingMore; });
}

void RowRecycler::watchNearItems()
{
    const double top = -content_.y() - content_.viewSize.height;
    const double bottom = -content_.y() + content_.viewSize.height;
    // With a view 100 high and the content at -300, `top` is 200: an item 20 high at 170 reaches
    // down to 210 and is taken in. The range can hold items that are not near themselves, so
    // `runCycle` asks `isNear` again.
    const auto first = std::ranges::upper_bound(reach_, top, {}, &Reach::downwards);
    for (auto reach = first; reach != reach_.end() && reach->upwards < bottom; ++reach)
        watched_.insert(static_cast<std::size_t>(reach - reach_.begin()));
}

void RowRecycler::bringNear(const std::shared_ptr<ScrollItem>& item)
{
    // Cancelling a waiting removal makes the item drawn again, so its group is kept.
    if (item->drawing == queuedForRemoval)
        cancelJob(*item);
    if (item->drawing != notDrawn)
        return;

    const auto drawItem = [this, item] {
        item->drawing = drawn;
        draw_(item);
    };
    // Set before drawing, because a carousel is drawn at once and must end up as drawn.
    item->drawing = queuedForDrawing;
    if (item->isList())
        drawItem();
    else
        queue_.add(jobKey(*item), drawItem);
}

void RowRecycler::sendAway(const std::shared_ptr<ScrollItem>& item)
{
    if (item->drawing == queuedForDrawing)
        cancelJob(*item);
    if (item->drawing != drawn)
        return;

    item->drawing = queuedForRemoval;
    queue_.add(jobKey(*item), [this, item] { erase(*item); });
}

void RowRecycler::cancelJob(ScrollItem& item)
{
    queue_.cancel(jobKey(item));
    if (item.drawing == queuedForDrawing)
        item.drawing = notDrawn;
    else if (item.drawing == queuedForRemoval)
        item.drawing = drawn;
}

bool RowRecycler::isNear(const ScrollItem& item) const
{
    return std::abs(item.y + content_.y()) < content_.viewSize.height + marginOf(item);
}

} // namespace ui_framework
