/*
 * Follows a touch from its beginning to its end, hands its movement to the list's momentum or to a
 * carousel, and reports what it came to. `handle` gives the touch to the momentum unless the list
 * is locked or a carousel is being dragged, while `handleOnTile` passes the focus on once the
 * finger leaves the slop. The flags belong to one touch, so a new beginning resets them. A
 * carousel drag locks the list vertically while it lasts.
 */
#include "ui_framework/libs/scroll_view/scroll_touches.h"

#include <cmath>
#include <utility>

#include "platform/display/stage.h"
#include "ui_framework/libs/scroll_view/carousel.h"
#include "ui_framework/libs/scroll_view/momentum_scroller.h"
#include "ui_framework/libs/scroll_view/scroll_content.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/press.h"

namespace ui_framework {
namespace {

using platform::TouchEvent;
using platform::TouchPhase;

constexpr double slopUnits = 10;
constexpr double swipeUnits = 128;
constexpr double androidCarouselMarginUnits = 8;
constexpr double flingSpeed = 0.1;

ScrollPhase scrollPhaseOf(TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::began:
        return ScrollPhase::began;
    case TouchPhase::moved:
        return ScrollPhase::moved;
    case TouchPhase::ended:
        return ScrollPhase::ended;
    case TouchPhase::cancelled:
        break;
    }
    return ScrollPhase::cancelled;
}

} // namespace

ScrollTouches::ScrollTouches(const Ui& ui, ScrollView& view, ScrollContent& content, MomentumScroller& momentum,
                             std::function<void(ScrollEvent)> report, std::function<void(RowTouchEvent)> reportTap)
    : ui_(ui),
      view_(view),
      content_(content),
      momentum_(momentum),
      report_(std::move(report)),
      reportTap_(std::move(reportTap)),
      slop_(ui.screen.toPx(slopUnits))
{
}

void ScrollTouches::handle(const TouchEvent& touch)
{
    auto* carousel = dynamic_cast<Carousel*>(touch.target);
    if (touch.phase == TouchPhase::began) {
        // Ends a drag whose own end was never heard, so that its lock does not stay on the list.
        endCarouselDrag();
        permitsTap_ = std::abs(momentum_.velocity()) <= flingSpeed; // A touch that stops a fling selects nothing.
        if (carousel)
            carousel->beginTouch(touch);
    } else if (touch.phase == TouchPhase::moved && carousel) {
        dragCarousel(touch, *carousel);
    }

    // `dragCarousel` may have set the flag just now, so the list lets go in the same event in
    // which the carousel takes over.
    if (content_.isLocked || isDraggingCarousel_)
        momentum_.letGo();
    else
        momentum_.touch(touch);

    ScrollEvent event{.phase = scrollPhaseOf(touch.phase), .touch = touch};
    // `finish` can still write a direction into the event, so the report comes after it, and a tap
    // is heard before the touch's end.
    if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled)
        finish(touch, carousel, event);
    report_(event);
}

void ScrollTouches::handleOnTile(const TouchEvent& touch, Carousel& carousel, ScrollRow& tile)
{
    platform::Stage& stage = view_.stage();
    if (touch.phase == TouchPhase::began) {
        stage.setTouchFocus(&tile);
        carousel.beginTouch(touch);
    } else if (touch.phase == TouchPhase::moved) {
        // Sideways movement is tested first, so a diagonal drag beyond the slop both ways goes to
        // the carousel.
        if (std::abs(touch.x - touch.xStart) > slop_)
            stage.setTouchFocus(&carousel);
        else if (std::abs(touch.y - touch.yStart) > slop_)
            view_.takeFocus(touch);
    } else if (touch.phase == TouchPhase::ended && stage.touchFocus() == &tile) {
        // Only a touch that began on the tile, and that the carousel or the list did not take over, chooses it.
        stage.setTouchFocus(nullptr);
        tapIfStill(touch, &tile);
    }
}

void ScrollTouches::dragCarousel(const TouchEvent& touch, Carousel& carousel)
{
    // The slop counts only until the drag has begun; after that the finger may come back to its
    // start and still move the carousel.
    if (!momentum_.isStill() || (!isDraggingCarousel_ && std::abs(touch.x - touch.xStart) <= slop_))
        return;

    if (!std::exchange(isDraggingCarousel_, true)) {
        momentum_.letGo();
        momentum_.stop();
        view_.stage().setTouchFocus(&carousel);
        // Remembers only a lock made here, so a list that was locked before the drag stays locked
        // after it.
        hasLockedForCarousel_ = !content_.isLocked && content_.scrollsVertically;
        if (hasLockedForCarousel_)
            view_.setIsLocked(true, ScrollAxis::vertical);
    }
    carousel.follow(touch);
    if (ui_.device.isAndroid)
        carousel.keepWithinEnds(ui_.screen.toPx(androidCarouselMarginUnits));
}

void ScrollTouches::finish(const TouchEvent& touch, Carousel* carousel, ScrollEvent& event)
{
    // The system took a cancelled touch away, so it chooses no row, swipes to no page and throws no carousel.
    const bool isEnded = performs(touch.phase);
    const double distance = touch.x - touch.xStart;
    // Read before `endCarouselDrag`, which clears the flag and may open the lock that this depends
    // on.
    const bool releasesCarousel = isDraggingCarousel_ || (carousel && content_.isLocked);
    endCarouselDrag();

    if (releasesCarousel) {
        momentum_.stop();
        if (carousel && isEnded)
            carousel->snap(touch, event);
        else if (carousel)
            carousel->settle();
    } else if (isEnded && std::abs(distance) > ui_.screen.toPx(swipeUnits)) {
        // Moving right uncovers the left side: from 50 to 250 the distance is 200, which gives
        // `left` if it exceeds the swipe length.
        event.direction = distance > 0 ? ScrollDirection::left : ScrollDirection::right;
    }

    // A later lift that the list hears without its beginning chooses nothing.
    if (std::exchange(permitsTap_, false) && isEnded)
        tapIfStill(touch, dynamic_cast<ScrollRow*>(touch.target));
}

void ScrollTouches::endCarouselDrag()
{
    isDraggingCarousel_ = false;
    if (std::exchange(hasLockedForCarousel_, false))
        view_.setIsLocked(false, ScrollAxis::vertical);
}

// A null row stands for the background, and a tile, which has no `bg`, skips the test of the
// bounds.
void ScrollTouches::tapIfStill(const TouchEvent& touch, ScrollRow* row)
{
    // A finger that slipped off its row onto the next, within a tap's slop, lifted from neither.
    if (row && row->bg && !row->bg->contentBounds().contains({touch.x, touch.y}))
        return;
    // The two distances are added, so with a slop of 10 pixels, 6 across and 5 down make 11 and
    // are no tap.
    if (momentum_.isStill() && std::abs(touch.x - touch.xStart) + std::abs(touch.y - touch.yStart) < slop_)
        reportTap_({.target = row, .item = row ? &row->item() : nullptr, .x = touch.x});
}

} // namespace ui_framework
