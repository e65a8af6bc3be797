/*
 * Shows which part of the content is in view by the height and place of a bar. `show` makes it
 * visible and allows one fade, which the first `hide` uses up, so further calls do not restart it.
 */
#include "ui_framework/libs/scroll_view/scroll_bar.h"

#include <algorithm>
#include <utility>

#include "ui_framework/utils/screen.h"

namespace ui_framework {
namespace {

constexpr double barWidth = 4;
constexpr double barRadius = 2;
constexpr double shortestBar = 24;
constexpr double longestBar = 100;
constexpr platform::Color barColor{0.5, 0.5, 0.5};
constexpr platform::Milliseconds fadeTime{400};

} // namespace

// A view of 400 over content of 1600 gives 25 units; over 4000 it would give 10, so the shortest
// length holds.
ScrollBar::ScrollBar(platform::Placement placement, const Screen& screen, double viewHeight, double contentHeight)
    : Rect(placement,
           {
               .width = screen.toPx(barWidth),
               .height = screen.toPx(std::max(longestBar * viewHeight / contentHeight, shortestBar)),
               .anchorY = 0,
               .cornerRadius = screen.toPx(barRadius),
               .fill = barColor,
           }),
      viewHeight_(viewHeight),
      contentHeight_(contentHeight)
{
    setAlpha(0);
}

void ScrollBar::move(double contentY)
{
    // The content must be taller than the view, as the difference is the divisor.
    if (contentY < 0 && -contentY < contentHeight_)
        setY(-contentY * (viewHeight_ - height()) / (contentHeight_ - viewHeight_));
}

void ScrollBar::show()
{
    fade_.cancel();
    hasBegunToFade_ = false;
    setAlpha(1);
}

void ScrollBar::hide()
{
    if (!std::exchange(hasBegunToFade_, true) && alpha() > 0)
        fade_ = animate({.alpha = 0, .time = fadeTime, .easing = platform::Easing::outQuad});
}

} // namespace ui_framework
