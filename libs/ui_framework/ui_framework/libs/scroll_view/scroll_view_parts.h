#pragma once

#include <memory>

#include "ui_framework/libs/que_manager.h"
#include "ui_framework/libs/scroll_view/item_layout.h"
#include "ui_framework/libs/scroll_view/momentum_scroller.h"
#include "ui_framework/libs/scroll_view/remote_focus.h"
#include "ui_framework/libs/scroll_view/row_recycler.h"
#include "ui_framework/libs/scroll_view/scroll_content.h"
#include "ui_framework/libs/scroll_view/scroll_touches.h"
#include "ui_framework/libs/scroll_view/scroll_view.h"
#include "ui_framework/libs/scroll_view/widget_core.h"

namespace ui_framework {

/// What a scroll view is made of, and the steps that its source files share. Private to this folder.
struct ScrollView::Parts {
    Parts(ScrollView& view, Ui& ui, ScrollViewOptions options);

    void listenForTouches(platform::Node& node);
    void contentMoved();
    void report(ScrollEvent event);
    void reportRowTouch(RowTouchEvent event);

    [[nodiscard]] ScrollItem* findCarousel(std::string_view id) const;
    void draw(const std::shared_ptr<ScrollItem>& item);
    void drawCarousel(const std::shared_ptr<ScrollItem>& item);
    void render(ScrollRow& row);
    void discard(ScrollItem& item);

    /// Removes the scroll bar, and makes one for the new size a moment later if the view can scroll then.
    void renewScrollBar();
    void makeScrollBar();

    /// The height of the rows, drawn or not, and of whatever else the content holds.
    [[nodiscard]] double contentExtent() const;
    void glide(platform::Transition transition);

    ScrollView& view;
    Ui& ui;
    WidgetCore& core;
    const ScrollViewOptions options;

    platform::Rect& background;
    ScrollContent& content;
    platform::Group& collector; ///< Holds the free objects.
    platform::Group& fixed;     ///< Does not scroll.

    ScrollItems items;
    int numberOfRows = 0;
    ItemLayout layout;
    RenderQueue queue;
    RowRecycler recycler;
    MomentumScroller momentum;
    ScrollTouches touches;
    RemoteFocus remoteFocus;
};

} // namespace ui_framework
