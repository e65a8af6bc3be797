#pragma once

#include <functional>

#include "platform/display/group.h"

namespace ui_framework {

class ScrollBar;

/// The range of the content's position. It lies at the maximum when the list is at its start.
struct ScrollLimits {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
};

/// The group that holds the rows and is moved to scroll. Move it only by `moveTo` and `glide`, which tell `onMoved`:
/// that is what wakes a resting view.
class ScrollContent : public platform::Group {
public:
    using Group::Group;

    platform::Size viewSize;
    platform::Size scrollSize;
    platform::Insets padding;
    bool scrollsHorizontally = true;
    bool scrollsVertically = true;
    bool isLocked = false;
    platform::Ref<ScrollBar> scrollBar;
    std::function<void()> onMoved;

    [[nodiscard]] ScrollLimits limits() const;

    void moveTo(double x, double y);

    /// Animates the position. With no time and no delay it gets there at once, and completes by the next frame.
    platform::Handle glide(platform::Transition transition);
};

} // namespace ui_framework
