/*
 * Works out how far the content may move and moves it, at once or animated, telling `onMoved` on
 * the way.
 */
#include "ui_framework/libs/scroll_view/scroll_content.h"

#include <utility>

namespace ui_framework {

ScrollLimits ScrollContent::limits() const
{
    // Content 1000 high in a view of 400 without padding moves between -600 and 0.
    return {
        .minX = viewSize.width - scrollSize.width - padding.right,
        .maxX = padding.left,
        .minY = viewSize.height - scrollSize.height - padding.bottom,
        .maxY = padding.top,
    };
}

void ScrollContent::moveTo(double newX, double newY)
{
    if (newX == x() && newY == y())
        return;
    setPosition(newX, newY);
    onMoved();
}

platform::Handle ScrollContent::glide(platform::Transition transition)
{
    if (transition.time + transition.delay == platform::Milliseconds::zero()) {
        moveTo(transition.x.value_or(x()), transition.y.value_or(y()));
        // The position is reached already, so the transition runs on only to complete.
        transition.x = transition.y = std::nullopt;
    }
    transition.onUpdate = [this](double) { onMoved(); };
    return animate(std::move(transition));
}

} // namespace ui_framework
