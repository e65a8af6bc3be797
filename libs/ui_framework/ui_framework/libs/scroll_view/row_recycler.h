#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/event_loop.h"
#include "ui_framework/libs/scroll_view/scroll_item.h"

namespace ui_framework {

class RenderQueue;
class ScrollContent;

/// The render queue's key for an item or a tile. No two of them share one, whatever their ids and positions.
[[nodiscard]] std::string jobKey(const ScrollItem& item);

/// Queues the drawing of the items that come near the view and the removal of those that leave it. A cycle runs only
/// after a change, and looks only at items that are near or drawn, so its cost does not grow with the list.
class RowRecycler {
public:
    using Draw = std::function<void(const std::shared_ptr<ScrollItem>&)>;

    RowRecycler(const ScrollItems& items, ScrollContent& content, RenderQueue& queue, bool recycles, Draw draw);

    /// Asks for a cycle, because the content has moved or the view has changed.
    void wake();

    void itemAppended();

    /// Call it before items are taken out of the list, and `itemsRearranged` afterwards.
    void cancelJobs();
    void itemsRearranged();

    /// Removes an item's drawn group, if it has one.
    void erase(ScrollItem& item);

private:
    /// How far the items up to a position reach down, and how far those from it on reach up. Both only grow along the
    /// list, so the items near the view can be found by bisection whatever their heights.
    struct Reach {
        double downwards = 0;
        double upwards = 0;
    };

    void extendReach(const ScrollItem& item);
    void runCycle();
    void watchNearItems();
    void bringNear(const std::shared_ptr<ScrollItem>& item);
    void sendAway(const std::shared_ptr<ScrollItem>& item);
    void cancelJob(ScrollItem& item);
    [[nodiscard]] bool isNear(const ScrollItem& item) const;

    const ScrollItems& items_;
    ScrollContent& content_;
    RenderQueue& queue_;
    const bool recycles_;
    Draw draw_;

    std::vector<Reach> reach_;
    std::set<std::size_t> watched_; ///< Positions, from 0, that the next cycle has to look at.
    const platform::Milliseconds createdAt_;
    platform::Handle nextCycle_;
};

} // namespace ui_framework
