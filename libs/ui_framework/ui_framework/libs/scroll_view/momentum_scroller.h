#pragma once

#include <functional>
#include <optional>

#include "platform/core/event_loop.h"
#include "platform/display/input.h"
#include "ui_framework/libs/scroll_view/scroll_view.h"

namespace ui_framework {

class ScrollContent;

/// Gives a scroll view its feel: the content follows the finger, stretches beyond its ends, coasts when thrown and
/// settles within its limits. It takes frames only while the content is held or coasting.
class MomentumScroller {
public:
    /// Slower content counts as standing still. Speeds are pixels a millisecond.
    static constexpr double stopSpeed = 0.01;

    MomentumScroller(const Ui& ui, const ScrollViewOptions& options, const platform::Node& view, ScrollContent& content,
                     std::function<void(ScrollEvent)> report);

    /// A cancelled touch ends the drag where it is: nothing is thrown and nothing counts as a pull-down release.
    void touch(const platform::TouchEvent& event);

    /// Positive when the content moves down or to the right.
    [[nodiscard]] double velocity() const { return velocity_; }
    [[nodiscard]] bool isStill() const;

    /// Ends measuring and coasting, for whoever moves the content by other means.
    void stop();

    /// Ends a drag whose release will not arrive here.
    void letGo();

private:
    enum class Motion { resting, measuring, coasting };
    enum class Overrun { none, beforeStart, afterEnd };

    void begin(const platform::TouchEvent& event);
    void drag(const platform::TouchEvent& event);
    void chooseAxis(const platform::TouchEvent& event);
    void release(const platform::TouchEvent& event);
    void cancel();

    void setMotion(Motion motion);
    void onFrame();
    void measure(double elapsed);
    void coast(double elapsed);
    void coastHorizontally(double elapsed);
    void coastVertically(double elapsed);
    void reportCoastingDirection();
    void setVelocity(double velocity);

    Overrun checkVertical(bool settles);
    Overrun checkHorizontal(bool settles);
    void settle(platform::Transition target);
    void reportStopped();
    void hideScrollBar();

    const platform::Node& view_;
    ScrollContent& content_;
    std::function<void(ScrollEvent)> report_;

    const double friction_;
    const double maxVelocity_;
    const double axisThreshold_;
    const platform::Milliseconds longestThrow_;
    const bool bounces_;
    const bool autoHidesScrollBar_;

    Motion motion_ = Motion::resting;
    bool isHeld_ = false;
    double velocity_ = 0;
    double lastStep_ = 0;
    std::optional<ScrollAxis> axis_;
    std::optional<ScrollDirection> reportedDirection_;
    platform::Point finger_;
    platform::Point positionAtLastFrame_;
    platform::Milliseconds heldSince_{};
    platform::Milliseconds lastFrameTime_{};
    platform::Handle frames_;
    platform::Handle settling_;
};

} // namespace ui_framework
