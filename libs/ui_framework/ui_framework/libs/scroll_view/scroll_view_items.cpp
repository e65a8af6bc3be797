/*
 * Stores the view's items and turns them into drawn rows on request. Inserting appends an item,
 * has the layout place it and then tells the recycler; drawing starts in `Parts::draw`, which
 * makes a row or a carousel and lets the app's renderer fill it. An item without a view is not
 * drawn at the moment: its data can be replaced, but there is nothing to refresh. Removal cancels
 * queued drawing first, then brings list, layout and recycler into line, and only after that calls
 * the app.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "ui_framework/libs/scroll_view/carousel.h"
#include "ui_framework/libs/scroll_view/scroll_view_parts.h"
#include "ui_framework/ui.h"

namespace ui_framework {
namespace {

constexpr double defaultHeightUnits = 40;

// `isList` wins when both flags are set.
ScrollItem::Kind kindOf(const ScrollItemOptions& options)
{
    if (options.isList)
        return ScrollItem::Kind::list;
    return options.isCategory ? ScrollItem::Kind::category : ScrollItem::Kind::row;
}

// With three items, position 3 gives `items[2]`, while 0, 4 and negative positions give null.
ScrollItem* at(const ScrollItems& items, int position)
{
    return position >= 1 && position <= std::ssize(items) ? items[position - 1].get() : nullptr;
}

std::vector<ScrollItem*> where(const ScrollItems& items, const std::function<bool(const ScrollItem&)>& matches)
{
    std::vector<ScrollItem*> found;
    for (const auto& item : items) {
        if (matches(*item))
            found.push_back(item.get());
    }
    return found;
}

// Does nothing for an item that has no view, or whose view was given no `update`.
void refresh(const ScrollItem& item)
{
    if (item.view && item.view->update)
        item.view->update();
}

} // namespace

void ScrollView::insertItem(ScrollItemOptions options)
{
    // A callback that arrives late can still call this on a removed view; its item is dropped.
    if (isRemoved())
        return;
    Parts& parts = *parts_;
    const int index = static_cast<int>(parts.items.size()) + 1;
    // An item without an id gets its position as text, so the first one becomes "1". Ids need not
    // be unique: `getItem` takes the first match and `getItems` takes them all.
    parts.items.push_back(std::make_shared<ScrollItem>(ScrollItem{
        .kind = kindOf(options),
        .id = options.id.empty() ? std::to_string(index) : std::move(options.id),
        .tag = std::move(options.tag),
        .index = index,
        .width = parts.layout.itemWidth(),
        .height = options.height.value_or(parts.ui.screen.toPx(defaultHeightUnits)),
        .leftPadding = options.leftPadding,
        .spacing = options.spacing,
        .backgroundColor = options.backgroundColor,
        .data = std::move(options.data),
        .onRender = std::move(options.onRender),
        .onTap = std::move(options.onTap),
    }));
    // Removing single items does not lower this count: after five inserts and one `removeItem` it
    // is still 5, while the list holds 4.
    ++parts.numberOfRows;

    // The new item must already be at the end of the list, since the layout places the last one. A
    // view 800 high passes -400, the same start that `removeItem` packs from.
    const ItemLayout::Placed placed = parts.layout.placeLast(parts.items, -height() / 2);
    parts.content.scrollSize.height += placed.addedHeight;
    parts.recycler.itemAppended();
    if (parts.ui.config.isTv)
        parts.remoteFocus.addItem(parts.items.back(), placed.opensLine);
}

void ScrollView::insertListItem(std::string_view carouselId, ListItemOptions options)
{
    ScrollItem* carousel = parts_->findCarousel(carouselId);
    if (!carousel)
        return parts_->ui.print("Warrning: list not found");

    const auto tile = std::make_shared<ScrollItem>(ScrollItem{
        .kind = ScrollItem::Kind::listItem,
        .width = options.width.value_or(width()),
        .height = options.height.value_or(parts_->ui.screen.toPx(defaultHeightUnits)),
        .focus = options.focus,
        .data = std::move(options.data),
        .onRender = std::move(options.onRender),
        .onTap = std::move(options.onTap),
    });
    // The tile joins the carousel's own list, so `getItemAt` and `getNumRows` do not see it.
    parts_->layout.appendTile(*carousel, tile);
    parts_->remoteFocus.addTile(*carousel, tile);
}

void ScrollView::removeItem(int index)
{
    if (!getItemAt(index))
        return;
    Parts& parts = *parts_;
    // This shared pointer keeps the item alive after the erase, until `discard` has handed it to
    // the app.
    const auto removed = parts.items[index - 1];
    parts.recycler.cancelJobs();
    parts.items.erase(parts.items.begin() + (index - 1));
    parts.layout.pack(parts.items, -height() / 2);
    parts.recycler.itemsRearranged();
    // Packing changed only the stored coordinates, so views that are already drawn have to be
    // moved to them.
    for (const auto& item : parts.items) {
        if (item->view)
            item->view->setPosition(item->x, item->y);
    }
    parts.discard(*removed);
    updateScrollSize();
}

void ScrollView::removeAllItems(bool keepPosition)
{
    Parts& parts = *parts_;
    // With no time and no delay this is a jump, which also stops coasting.
    if (!keepPosition)
        scrollTo(ScrollEdge::top, {.time = {}});

    // The list is emptied before anyone is told, so that a callback finds it in order.
    parts.recycler.cancelJobs();
    const ScrollItems removed = std::exchange(parts.items, {});
    parts.recycler.itemsRearranged();
    parts.numberOfRows = 0;
    parts.layout.reset();
    parts.remoteFocus.clear();
    // Runs from the last item to the first. `removed` owns the items until the loop is over, even
    // if a callback inserts new ones into the emptied list.
    std::for_each(removed.rbegin(), removed.rend(), [&parts](const auto& item) { parts.discard(*item); });

    // With a kept position the size is not renewed here; the caller refills the view first and can
    // then call `keepWithinItems`.
    if (!keepPosition)
        updateScrollSize();
}

int ScrollView::getNumRows() const
{
    return parts_->numberOfRows;
}

ScrollItem* ScrollView::getItem(std::string_view itemId) const
{
    const auto found = std::ranges::find_if(parts_->items, [itemId](const auto& item) { return item->id == itemId; });
    return found == parts_->items.end() ? nullptr : found->get();
}

ScrollItem* ScrollView::getItemAt(int index) const
{
    return at(parts_->items, index);
}

std::vector<ScrollItem*> ScrollView::getItems(std::string_view itemId) const
{
    return where(parts_->items, [itemId](const ScrollItem& item) { return item.id == itemId; });
}

std::vector<ScrollItem*> ScrollView::getItemsByTag(std::string_view tag) const
{
    return where(parts_->items, [tag](const ScrollItem& item) { return item.tag == tag; });
}

std::vector<ScrollItem*> ScrollView::getListItems(std::string_view carouselId) const
{
    const ScrollItem* carousel = parts_->findCarousel(carouselId);
    return carousel ? where(carousel->items, &ScrollItem::isListItem) : std::vector<ScrollItem*>{};
}

void ScrollView::refreshItem(int index)
{
    if (const ScrollItem* item = getItemAt(index))
        refresh(*item);
}

void ScrollView::updateItem(std::any data, int index)
{
    // Carousels are left alone. For a row that is not drawn the new data is still stored.
    if (ScrollItem* item = getItemAt(index); item && !item->isList()) {
        item->data = std::move(data);
        refresh(*item);
    }
}

void ScrollView::updateListItem(const std::any& data, std::string_view carouselId, int index)
{
    // Loops over a copy, because `update` runs app code that may insert or remove items and so
    // invalidate iterators of the real list. Every carousel with this id is updated, not just the
    // first.
    for (const auto& carousel : ScrollItems{parts_->items}) {
        if (ScrollItem* tile = at(carousel->items, index); tile && carousel->id == carouselId) {
            tile->data = data;
            refresh(*tile);
        }
    }
}

// Passes over rows and categories with the same id, so `scrollListToIndex` can treat the view of a
// result as a `Carousel`.
ScrollItem* ScrollView::Parts::findCarousel(std::string_view id) const
{
    const auto found = std::ranges::find_if(items, [id](const auto& item) { return item->isList() && item->id == id; });
    return found == items.end() ? nullptr : found->get();
}

void ScrollView::Parts::draw(const std::shared_ptr<ScrollItem>& item)
{
    if (item->isList())
        return drawCarousel(item);
    auto& row = content.add<ScrollRow>(item);
    listenForTouches(row);
    render(row);
}

void ScrollView::Parts::drawCarousel(const std::shared_ptr<ScrollItem>& item)
{
    auto& carousel = content.add<Carousel>(item, content.viewSize.width, options.itemXOffset);
    listenForTouches(carousel);

    // The spacing of all tiles together: five tiles with a spacing of 10 give 50, and each job
    // passes that same total.
    const double extraWidth = static_cast<double>(item->items.size()) * options.verticalSpacing;
    for (const auto& tile : item->items) {
        // Each tile is a job of its own in the render queue. The job holds the carousel by
        // reference, hence the guard tied to the carousel's lifetime, and shares ownership of the
        // tile.
        queue.add(jobKey(*tile), carousel.lifetime.guard([this, &carousel, tile, extraWidth] {
            ScrollRow& row = carousel.addTile(tile);
            row.onTouch([this, &carousel, &row](const platform::TouchEvent& touch) {
                touches.handleOnTile(touch, carousel, row);
                return true;
            });
            render(row);
            carousel.widen(extraWidth);
        }));
    }
}

void ScrollView::Parts::render(ScrollRow& row)
{
    // The item's own renderer goes before the one for the whole view; with neither, the row stays
    // empty and a message is printed.
    if (const RowRenderer& renderer = row.item().onRender ? row.item().onRender : options.onRowRender)
        renderer(row);
    else
        ui.print("render function not defined");
}

void ScrollView::Parts::discard(ScrollItem& item)
{
    // The app hears of the removal before the recycler erases the item.
    if (options.onRowRemoved)
        options.onRowRemoved(item);
    recycler.erase(item);
}

} // namespace ui_framework
