#pragma once

#include <optional>

#include "platform/display/input.h"

namespace ui_framework {

class ScrollRow;
struct ScrollItem;

/// The first four are a touch's. `ended` also follows a `scrollToIndex`, and `released` is a pull-down release.
enum class ScrollPhase { began, moved, ended, cancelled, released, stopped, moving };

/// Coasting names the way the content moves; a swipe names the side that it uncovers.
enum class ScrollDirection { up, down, left, right };

/// What a scroll view's listener hears.
struct ScrollEvent {
    std::optional<ScrollPhase> phase; ///< None when coasting turns or reaches a limit.
    std::optional<ScrollDirection> direction;
    bool limitReached = false;
    bool leftLimit = false; ///< A carousel snapped to its start; the next, to its end.
    bool rightLimit = false;
    double yPos = 0; ///< The content's position.
    std::optional<platform::TouchEvent> touch;

    /// The two gestures with which customers leave a page.
    [[nodiscard]] bool isPullDownRelease() const { return phase == ScrollPhase::released; }
    [[nodiscard]] bool isSwipeBack() const { return direction == ScrollDirection::left; }
};

enum class RemoteState { left_limit, right_limit, ok };

/// A tap, or with `state` a key of the remote control.
struct RowTouchEvent {
    ScrollRow* target = nullptr; ///< Null for the view's background, like the next.
    ScrollItem* item = nullptr;
    std::optional<RemoteState> state;
    double yPos = 0;
    double x = 0; ///< Where across the screen a tap landed.
};

} // namespace ui_framework
