#pragma once

#include <memory>

#include "platform/display/input.h"
#include "ui_framework/libs/scroll_view/scroll_event.h"
#include "ui_framework/libs/scroll_view/scroll_item.h"

namespace ui_framework {

/// The drawn row of a carousel: a strip of tiles that is dragged sideways and snaps to them. Its x is its scroll
/// position, at first `restX`. One whose tiles fit in the view rests at its start.
class Carousel : public ScrollRow {
public:
    Carousel(platform::Placement placement, std::shared_ptr<ScrollItem> item, double viewWidth, double restX);

    /// Adds a tile's empty group, and brings it to the middle when it has the focus.
    ScrollRow& addTile(const std::shared_ptr<ScrollItem>& tile);

    /// Widens the area that takes touches to what is drawn, and `extra` more.
    void widen(double extra);

    /// The position that has the tile in the middle of the view, or the start when that is nearer.
    [[nodiscard]] double positionCentering(const ScrollItem& tile) const;

    /// Whether all its tiles are in view at once while it rests at `restX`. Then it stays at its start.
    [[nodiscard]] bool fitsInView() const;

    void beginTouch(const platform::TouchEvent& touch);
    void follow(const platform::TouchEvent& touch);

    /// Keeps the strip from being pulled more than `margin` past its ends.
    void keepWithinEnds(double margin);

    /// Glides to a tile's position after a release, and notes in `event` an end that it has reached.
    void snap(const platform::TouchEvent& touch, ScrollEvent& event);
    /// After a touch that the system cancelled: stays where it is, only brought back within its ends.
    void settle();

private:
    [[nodiscard]] double longestScroll() const;

    double viewWidth_;
    double restX_;
    double tileWidth_;
    double fingerX_ = 0;
    platform::Milliseconds touchedAt_{};
    platform::Handle snapping_;
};

} // namespace ui_framework
