#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/event_loop.h"
#include "ui_framework/libs/scroll_view/scroll_event.h"
#include "ui_framework/libs/scroll_view/scroll_item.h"

namespace ui_framework {

/// Lengths are pixels.
struct ScrollViewOptions {
    std::string id = "widget_scrollView";
    std::string tag; ///< The view's position is remembered under it for the run.

    double left = 0; ///< The top left corner, unless both `x` and `y` give the centre.
    double top = 0;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width; ///< The screen's when left out, like the height.
    std::optional<double> height;

    double topPadding = 0;
    double bottomPadding = 0;
    double leftPadding = 0;
    double rightPadding = 0;

    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    bool isLocked = false;
    bool hideBackground = false;
    platform::Color backgroundColor = platform::white.withAlpha(0);
    bool hideScrollBar = false;
    bool autoHideScrollBar = true;

    int columns = 1;
    double verticalSpacing = 0;
    double horizontalSpacing = 0;
    std::optional<double> itemWidth; ///< An equal share of the width when left out.
    double itemXOffset = 0;
    double topMargin = 0;
    double navigateYOffset = 0;
    bool noRecycle = false; ///< Every item is drawn, once.

    std::optional<bool> isBounceEnabled; ///< Off on Android and on elsewhere when left out.
    double friction = 0.972;             ///< The share of its velocity that coasting content keeps each frame.
    std::optional<double> maxVelocity;   ///< Pixels a millisecond.
    std::optional<platform::Milliseconds> scrollStopThreshold; ///< A longer drag is not thrown.
    std::optional<platform::Milliseconds> renderSpeed;         ///< Also holds for every later view.
    double scrollWidth = 0;                                    ///< The content's first size, at least the view's.
    double scrollHeight = 0;

    RowRenderer onRowRender;
    std::function<void(const RowTouchEvent&)> onRowTouch;
    std::function<void(ScrollItem&)> onRowRemoved; ///< Hears `removeItem` and `removeAllItems`, not recycling.
    std::function<void(const ScrollEvent&)> listener;
};

} // namespace ui_framework
