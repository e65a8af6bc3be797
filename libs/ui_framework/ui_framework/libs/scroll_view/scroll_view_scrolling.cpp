/*
 * Moves the content to a position, an edge or an item, and handles locking, the mouse wheel and
 * touches taken over from elsewhere. Programmed scrolls of the content all end in `Parts::glide`,
 * which allows one such transition at a time. The content's y falls as the view scrolls towards
 * the end, so targets near the end are negative. Coasting moves the same content, so these scrolls
 * also stop the momentum, at the start or on completion.
 */
#include <algorithm>
#include <utility>

#include "platform/display/stage.h"
#include "ui_framework/libs/scroll_view/carousel.h"
#include "ui_framework/libs/scroll_view/scroll_bar.h"
#include "ui_framework/libs/scroll_view/scroll_view_parts.h"
#include "ui_framework/ui.h"

namespace ui_framework {
namespace {

using platform::Transition;

// All views use this tag, and cancelling goes through the stage, so a new glide ends one in
// another view too.
constexpr std::string_view scrollTag = "_widgetScrollTransition";
// Carousels have their own tag, so sliding one does not cancel a glide of the content.
constexpr std::string_view carouselScrollTag = "_widgetScrollListTransition";

/// Calls the caller's completion, if there is one, and then the view's own.
std::function<void()> inTurn(std::function<void()> first, std::function<void()> second)
{
    return [first = std::move(first), second = std::move(second)] {
        if (first)
            first();
        second();
    };
}

} // namespace

void ScrollView::Parts::glide(Transition transition)
{
    // The old glide has to go before the new one starts, as both carry the same tag. Easing and
    // tag set by a caller are overwritten.
    view.stage().cancelTransitions(scrollTag);
    transition.easing = platform::Easing::inOutQuad;
    transition.tag = scrollTag;
    content.glide(std::move(transition));
}

void ScrollView::scrollToPosition(ScrollPosition target)
{
    parts_->momentum.stop();
    parts_->glide({.x = target.x, .y = target.y, .time = target.time, .onComplete = std::move(target.onComplete)});
}

void ScrollView::scrollTo(ScrollEdge edge, ScrollAnimation animation)
{
    const ScrollContent& content = parts_->content;
    // Each edge sets one coordinate below; the other stays empty, so the content keeps its place
    // on that axis.
    Transition transition{
        .time = animation.time,
        .delay = animation.delay,
        .onComplete = inTurn(std::move(animation.onComplete), [this] { parts_->momentum.stop(); }),
    };
    switch (edge) {
    case ScrollEdge::top:
        transition.y = content.padding.top;
        break;
    case ScrollEdge::bottom:
        // A view 800 high with an extent of 3000 and a bottom padding of 20 gives -2220.
        transition.y = height() - parts_->contentExtent() - content.padding.bottom;
        break;
    case ScrollEdge::left:
        transition.x = content.padding.left;
        break;
    case ScrollEdge::right:
        transition.x = width() - content.width() + content.padding.right;
        break;
    }
    // A jump lands at once, and coasting must not carry the content away from there before the jump completes.
    if (animation.time + animation.delay == platform::Milliseconds::zero())
        parts_->momentum.stop();
    parts_->glide(std::move(transition));
}

void ScrollView::scrollToIndex(int index, ScrollAnimation animation)
{
    const ScrollItem* item = getItemAt(index);
    if (!item)
        return;
    parts_->momentum.stop();
    parts_->remoteFocus.setLine(index);
    // An item at y 1000 with an offset of 50 sends the content to -950. The caller's completion
    // runs before the listener hears that scrolling ended.
    parts_->glide({
        .y = parts_->options.navigateYOffset - item->y,
        .time = animation.time,
        .delay = animation.delay,
        .onComplete =
            inTurn(std::move(animation.onComplete), [this] { parts_->report({.phase = ScrollPhase::ended}); }),
    });
}

void ScrollView::scrollListToIndex(std::string_view carouselId, int index, ScrollAnimation animation)
{
    // This comes before the lookup, so a call that finds no carousel still stops a running slide.
    stage().cancelTransitions(carouselScrollTag);
    const ScrollItem* item = parts_->findCarousel(carouselId);
    if (!item)
        return parts_->ui.print("item not found");
    // A carousel that is not drawn cannot slide. The call then ends silently, without running
    // `onComplete`.
    if (!item->view || index < 1 || index > std::ssize(item->items))
        return;

    auto& carousel = static_cast<Carousel&>(*item->view);
    parts_->momentum.stop();
    carousel.animate({
        .x = carousel.positionCentering(*item->items[index - 1]),
        .time = animation.time,
        .delay = animation.delay,
        .easing = platform::Easing::inOutQuad,
        .tag = std::string{carouselScrollTag},
        .onComplete = std::move(animation.onComplete),
    });
}

void ScrollView::keepWithinItems()
{
    // Measured here, since the content learns its new size only a moment later.
    const ScrollContent& content = parts_->content;
    // Rows of 500 with a bottom padding of 20 in a view of 400 overhang by 120, so the furthest y
    // is -120 and content at -900 jumps there. Rows of 200 overhang by -180; the limit is then the
    // top padding instead of 180.
    const double overhang =
        parts_->layout.contentHeight(parts_->items) + content.padding.bottom - content.viewSize.height;
    const double furthest = std::min(-overhang, content.padding.top);
    if (content.y() < furthest)
        scrollToPosition({.y = furthest, .time = {}});
}

platform::Point ScrollView::getPosition() const
{
    return {parts_->content.x(), parts_->content.y()};
}

double ScrollView::getVelocity() const
{
    return parts_->momentum.velocity();
}

const platform::Group& ScrollView::getView() const
{
    return parts_->content;
}

void ScrollView::setIsLocked(bool isLocked, std::optional<ScrollAxis> axis)
{
    ScrollContent& content = parts_->content;
    // Without an axis both conditions hold, since an empty optional equals neither value. The view
    // counts as locked only while both axes are off, so freeing one axis unlocks it.
    if (axis != ScrollAxis::vertical)
        content.scrollsHorizontally = !isLocked;
    if (axis != ScrollAxis::horizontal)
        content.scrollsVertically = !isLocked;
    content.isLocked = !content.scrollsHorizontally && !content.scrollsVertically;
    parts_->renewScrollBar();
}

void ScrollView::takeFocus(const platform::TouchEvent& event)
{
    stage().setTouchFocus(event.target);
    // The touch may already be under way, so a copy is rewritten as a beginning on the content;
    // the caller's event stays unchanged.
    platform::TouchEvent began = event;
    began.phase = platform::TouchPhase::began;
    began.target = &parts_->content;
    parts_->touches.handle(began);
}

void ScrollView::mouse(const platform::WheelEvent& event)
{
    const ScrollContent& content = parts_->content;
    const platform::Insets& padding = content.padding;
    if (event.scrollX != 0 || event.scrollY != 0) {
        const double minX = width() - content.width() + padding.right;
        const double minY = height() - parts_->contentExtent() + padding.bottom;
        // The lower limit is applied first and the padding last, so the padding wins when the
        // content is smaller than the view. Without padding, an extent of 500 in a height of 800
        // has a lower limit of 300, and y still ends at 0.
        scrollToPosition({
            .x = std::min(std::max(content.x() - event.scrollX, minX), padding.left),
            .y = std::min(std::max(content.y() - event.scrollY, minY), padding.top),
            .time = {},
        });
        // The jump above has already landed, so the bar gets the new position.
        if (content.scrollBar) {
            content.scrollBar->show();
            content.scrollBar->move(content.y());
        }
    }
    if (event.scrollY == 0 && content.scrollBar && parts_->options.autoHideScrollBar)
        content.scrollBar->hide();
}

} // namespace ui_framework
