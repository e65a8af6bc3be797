#pragma once

#include <functional>

#include "platform/display/input.h"
#include "ui_framework/libs/scroll_view/scroll_event.h"

namespace ui_framework {

class Carousel;
class MomentumScroller;
class ScrollContent;
class ScrollView;
class Ui;

/// Tells a scroll view's touches apart: taps, drags of the list, drags of a carousel and sideways swipes.
class ScrollTouches {
public:
    ScrollTouches(const Ui& ui, ScrollView& view, ScrollContent& content, MomentumScroller& momentum,
                  std::function<void(ScrollEvent)> report, std::function<void(RowTouchEvent)> reportTap);

    /// For a touch on the background, the content or a row.
    void handle(const platform::TouchEvent& touch);

    /// A tile keeps a touch until it turns out to be a drag of its carousel or of the list.
    void handleOnTile(const platform::TouchEvent& touch, Carousel& carousel, ScrollRow& tile);

private:
    void dragCarousel(const platform::TouchEvent& touch, Carousel& carousel);
    void finish(const platform::TouchEvent& touch, Carousel* carousel, ScrollEvent& event);
    void endCarouselDrag();
    void tapIfStill(const platform::TouchEvent& touch, ScrollRow* row);

    const Ui& ui_;
    ScrollView& view_;
    ScrollContent& content_;
    MomentumScroller& momentum_;
    std::function<void(ScrollEvent)> report_;
    std::function<void(RowTouchEvent)> reportTap_;
    const double slop_;

    bool permitsTap_ = false;
    bool isDraggingCarousel_ = false;
    bool hasLockedForCarousel_ = false;
};

} // namespace ui_framework
