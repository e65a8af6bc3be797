/*
 * Turns touches and frame ticks into content movement. While the finger holds the content, `drag`
 * moves it and a frame callback measures its speed; after the release the same callback coasts
 * with that speed until it fades or an end is passed. The vertical and horizontal checks find such
 * overruns and start the glide back. A touch must begin inside the view, since later phases are
 * ignored unless `isHeld_` is set.
 */
#include "ui_framework/libs/scroll_view/momentum_scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/stage.h"
#include "ui_framework/libs/scroll_view/scroll_bar.h"
#include "ui_framework/libs/scroll_view/scroll_content.h"
#include "ui_framework/ui.h"

namespace ui_framework {
namespace {

using platform::Milliseconds;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double axisThresholdUnits = 12;
constexpr double maxVelocityUnits = 2.5;
constexpr double longestThrowUnits = 250; // Milliseconds that are scaled like a length.
constexpr double pullDownPixels = 140;
constexpr double rubberBandShare = 0.5;
constexpr double upwardReportSpeed = 1;
constexpr Milliseconds bounceTime{400};

double resisted(double step, double position, double minimum, double maximum)
{
    // The position before the step decides, so a step that crosses an edge counts in full and the
    // next one is halved: 20 pixels of finger then move the content by 10.
    return position < minimum || position > maximum ? step * rubberBandShare : step;
}

} // namespace

MomentumScroller::MomentumScroller(const Ui& ui, const ScrollViewOptions& options, const platform::Node& view,
                                   ScrollContent& content, std::function<void(ScrollEvent)> report)
    : view_(view),
      content_(content),
      report_(std::move(report)),
      friction_(options.friction),
      maxVelocity_(options.maxVelocity.value_or(ui.screen.toPx(maxVelocityUnits))),
      axisThreshold_(ui.screen.toPx(axisThresholdUnits)),
      longestThrow_(options.scrollStopThreshold.value_or(Milliseconds{std::lround(ui.screen.toPx(longestThrowUnits))})),
      bounces_(options.isBounceEnabled.value_or(!ui.device.isAndroid)),
      autoHidesScrollBar_(options.autoHideScrollBar)
{
}

bool MomentumScroller::isStill() const
{
    return std::abs(velocity_) < stopSpeed;
}

void MomentumScroller::stop()
{
    velocity_ = 0;
    setMotion(Motion::resting);
}

void MomentumScroller::letGo()
{
    // Clearing the flag first makes a second call do nothing, and lets the glide started below
    // report its end, which `reportStopped` holds back during a drag.
    if (!std::exchange(isHeld_, false))
        return;
    stop();
    hideScrollBar();
    checkVertical(true);
}

void MomentumScroller::touch(const TouchEvent& event)
{
    if (event.phase == TouchPhase::began)
        begin(event);
    else if (isHeld_ && event.phase == TouchPhase::moved)
        drag(event);
    else if (isHeld_ && event.phase == TouchPhase::cancelled)
        cancel();
    else if (isHeld_)
        release(event);
}

void MomentumScroller::cancel()
{
    view_.stage().setTouchFocus(nullptr);
    letGo();
}

void MomentumScroller::begin(const TouchEvent& event)
{
    isHeld_ = view_.contentBounds().contains({event.x, event.y});
    view_.stage().setTouchFocus(isHeld_ ? event.target : nullptr);
    if (!isHeld_) {
        // A touch outside the view ends a measurement that was still running, but leaves coasting
        // content alone. The axis of the last drag is then checked, so that stretched content
        // returns to its limits.
        if (motion_ == Motion::measuring)
            stop();
        if (axis_ == ScrollAxis::horizontal)
            checkHorizontal(true);
        else if (axis_ == ScrollAxis::vertical)
            checkVertical(true);
        return;
    }
    finger_ = {event.x, event.y};
    positionAtLastFrame_ = {content_.x(), content_.y()};
    heldSince_ = lastFrameTime_ = event.time;
    // Touching coasting content catches it: the speed is dropped, the axis is open again, and a
    // running glide is cancelled so that it does not pull against the finger.
    lastStep_ = velocity_ = 0;
    axis_.reset();
    settling_.cancel();
    setMotion(Motion::measuring);
}

void MomentumScroller::drag(const TouchEvent& event)
{
    if (!axis_)
        chooseAxis(event);

    const ScrollLimits limits = content_.limits();
    // Until an axis is chosen, a view that scrolls vertically already follows the finger up and
    // down. `finger_.x` is not updated meanwhile, so the first horizontal step covers the whole
    // distance since the touch began.
    if (axis_ == ScrollAxis::horizontal && content_.scrollsHorizontally) {
        lastStep_ = event.x - std::exchange(finger_.x, event.x);
        content_.moveTo(content_.x() + resisted(lastStep_, content_.x(), limits.minX, limits.maxX), content_.y());
        // With bouncing, the content may stay stretched under the finger and settles later;
        // without it, an overrun is put right at once.
        checkHorizontal(!bounces_);
    } else if (content_.scrollsVertically) {
        lastStep_ = event.y - std::exchange(finger_.y, event.y);
        content_.moveTo(content_.x(), content_.y() + resisted(lastStep_, content_.y(), limits.minY, limits.maxY));
        if (checkVertical(!bounces_) == Overrun::none && content_.scrollBar)
            content_.scrollBar->move(content_.y());
    }
}

void MomentumScroller::chooseAxis(const TouchEvent& event)
{
    // Measured from where the touch started, not from the last event, so that many small moves add
    // up to the threshold.
    const double across = std::abs(event.x - event.xStart);
    const double along = std::abs(event.y - event.yStart);
    if (std::max(across, along) <= axisThreshold_)
        return;
    if (content_.scrollBar)
        content_.scrollBar->show();

    // Equal distances count as vertical. If the view cannot scroll along the stronger direction,
    // the axis stays open and the next event tries again.
    if (across > along && content_.scrollsHorizontally) {
        axis_ = ScrollAxis::horizontal;
        // The content may have been moved on the other axis before the choice, so it is brought
        // back within its limits there.
        checkVertical(true);
    } else if (across <= along && content_.scrollsVertically) {
        axis_ = ScrollAxis::vertical;
        checkHorizontal(true);
    }
}

void MomentumScroller::release(const TouchEvent& event)
{
    lastFrameTime_ = event.time;
    setMotion(Motion::coasting);
    // A touch held longer than the limit throws nothing, however fast the content moved.
    if (event.time - heldSince_ > longestThrow_)
        velocity_ = 0;
    // The size of the speed comes from the frames, the direction from the last finger step: 0.8
    // with a last step of -3 becomes -0.8.
    if (lastStep_ != 0)
        velocity_ = std::copysign(velocity_, lastStep_);

    view_.stage().setTouchFocus(nullptr);
    isHeld_ = false;
    // This must be read before the check below starts to bring the content back. Since steps
    // beyond the edge are halved, 140 pixels of stretch take about 280 of finger travel.
    if (content_.y() - content_.limits().maxY >= pullDownPixels)
        report_({.phase = ScrollPhase::released});
    checkVertical(true);
}

void MomentumScroller::setMotion(Motion motion)
{
    // Measuring and coasting share one frame subscription, so going from one to the other changes
    // just the mode.
    motion_ = motion;
    if (motion == Motion::resting)
        frames_.cancel();
    else if (!frames_.isActive())
        frames_ = view_.stage().loop().onFrame(view_.lifetime, [this] { onFrame(); });
}

void MomentumScroller::onFrame()
{
    const Milliseconds now = view_.stage().loop().now();
    const auto elapsed = static_cast<double>((now - std::exchange(lastFrameTime_, now)).count());
    if (motion_ == Motion::coasting)
        coast(elapsed);
    else if (view_.stage().touchFocus())
        measure(elapsed);
    else
        letGo(); // Something else took the touch over, and it has ended there.
}

void MomentumScroller::measure(double elapsed)
{
    // Two frames with the same time would divide by zero. The old position is kept, so the
    // distance goes into the next measurement.
    if (elapsed <= 0)
        return;
    const platform::Point before = std::exchange(positionAtLastFrame_, {content_.x(), content_.y()});
    const double distance = axis_ == ScrollAxis::horizontal ? content_.x() - before.x : content_.y() - before.y;
    // A frame without movement keeps the earlier speed: 32 pixels in 16 milliseconds give 2, and a
    // short pause does not wipe that out.
    if (axis_ && distance != 0)
        setVelocity(distance / elapsed);
}

void MomentumScroller::coast(double elapsed)
{
    if (isStill()) {
        // A speed of exactly 0 means that nothing was thrown or that an end check cleared it, so
        // no stop is reported here.
        if (velocity_ != 0)
            report_({.phase = ScrollPhase::stopped});
        stop();
        hideScrollBar();
    } else {
        report_({.phase = ScrollPhase::moving});
    }

    // Friction applies once a frame, whatever time has passed: with 0.9, a speed of 1 becomes 0.9
    // and then 0.81.
    setVelocity(velocity_ * friction_);
    if (axis_ == ScrollAxis::horizontal && content_.scrollsHorizontally)
        coastHorizontally(elapsed);
    else if (content_.scrollsVertically)
        coastVertically(elapsed);
}

void MomentumScroller::coastHorizontally(double elapsed)
{
    content_.moveTo(content_.x() + velocity_ * elapsed, content_.y());
    const Overrun overrun = checkHorizontal(true);
    if (overrun == Overrun::none)
        return;
    // This ends the coasting but not the glide that the check has just started, which runs under
    // its own handle.
    stop();
    hideScrollBar();
    report_({.direction = overrun == Overrun::afterEnd ? ScrollDirection::left : ScrollDirection::right,
             .limitReached = true});
}

void MomentumScroller::coastVertically(double elapsed)
{
    reportCoastingDirection();
    content_.moveTo(content_.x(), content_.y() + velocity_ * elapsed);
    if (content_.scrollBar)
        content_.scrollBar->move(content_.y());

    // Without a chosen axis the speed is 0, and the glide begun at the release is left to run on
    // instead of being restarted.
    const Overrun overrun = checkVertical(axis_ == ScrollAxis::vertical);
    if (overrun == Overrun::none)
        return;
    stop();
    hideScrollBar();
    report_({.direction = overrun == Overrun::afterEnd ? ScrollDirection::up : ScrollDirection::down,
             .limitReached = true});
}

void MomentumScroller::reportCoastingDirection()
{
    // Downward movement counts as soon as it is not still, upward only beyond 1: 0.5 reports down,
    // -0.5 nothing and -1.2 up.
    if (velocity_ <= stopSpeed && velocity_ >= -upwardReportSpeed)
        return;
    const ScrollDirection direction = velocity_ > 0 ? ScrollDirection::down : ScrollDirection::up;
    // The last direction is kept across touches, so a second throw the same way is not reported
    // again.
    if (std::exchange(reportedDirection_, direction) != direction)
        report_({.direction = direction});
}

void MomentumScroller::setVelocity(double velocity)
{
    velocity_ = std::clamp(velocity, -maxVelocity_, maxVelocity_);
}

MomentumScroller::Overrun MomentumScroller::checkVertical(bool settles)
{
    if (!content_.scrollsVertically)
        return Overrun::none;

    // The paddings count, or rows pushed out of the view or lying under a floating button could never be reached.
    const platform::Insets& padding = content_.padding;
    const bool fitsInView = padding.top + content_.scrollSize.height + padding.bottom < view_.height();
    const ScrollLimits limits = content_.limits();
    // Content that fits counts as before its start wherever it stands, so this check gives an
    // overrun each time and sends it to the top.
    const bool isBeforeStart = fitsInView || content_.y() > limits.maxY;
    if (!isBeforeStart && content_.y() >= limits.minY)
        return Overrun::none;

    // Unlike the horizontal check, this also drops the speed, so a release beyond an edge leads to
    // the glide back and not to a throw.
    velocity_ = 0;
    if (settles && content_.scrollBar)
        isBeforeStart ? content_.scrollBar->moveToTop() : content_.scrollBar->moveToBottom();

    if (settles && (isBeforeStart || bounces_)) {
        settle({.y = isBeforeStart ? limits.maxY : limits.minY});
    } else if (settles) {
        // Without bouncing, the far end is set directly. An older glide has to go first, or it
        // would move the content away again.
        settling_.cancel();
        content_.moveTo(content_.x(), limits.minY);
        reportStopped();
    }
    return isBeforeStart ? Overrun::beforeStart : Overrun::afterEnd;
}

MomentumScroller::Overrun MomentumScroller::checkHorizontal(bool settles)
{
    const ScrollLimits limits = content_.limits();
    const bool isAfterEnd = content_.x() < limits.minX;
    if (!content_.scrollsHorizontally || (!isAfterEnd && content_.x() <= limits.maxX))
        return Overrun::none;
    if (settles)
        settle({.x = isAfterEnd ? limits.minX : limits.maxX});
    return isAfterEnd ? Overrun::afterEnd : Overrun::beforeStart;
}

void MomentumScroller::settle(platform::Transition target)
{
    target.time = bounces_ ? bounceTime : Milliseconds::zero();
    target.easing = platform::Easing::outQuad;
    target.onComplete = [this] { reportStopped(); };
    // The old glide is cancelled before the new one starts, so that two do not move the content at
    // once.
    settling_.cancel();
    settling_ = content_.glide(std::move(target));
}

void MomentumScroller::reportStopped()
{
    // A glide can finish while the finger is down, as when the other axis is brought back in
    // mid-drag; that is not a stop.
    if (!isHeld_)
        report_({.phase = ScrollPhase::stopped});
}

void MomentumScroller::hideScrollBar()
{
    if (autoHidesScrollBar_ && content_.scrollBar)
        content_.scrollBar->hide();
}

} // namespace ui_framework
