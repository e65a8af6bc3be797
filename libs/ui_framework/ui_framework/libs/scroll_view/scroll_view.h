#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/group.h"
#include "ui_framework/libs/scroll_view/scroll_view_options.h"

namespace ui_framework {

class Ui;

enum class ScrollAxis { horizontal, vertical };
enum class ScrollEdge { top, bottom, left, right };
enum class RemoteKey { up, down, left, right, ok };
enum class FocusAction { start, stop };

struct ScrollAnimation {
    platform::Milliseconds time{400};
    platform::Milliseconds delay{0};
    std::function<void()> onComplete;
};

struct ScrollPosition {
    std::optional<double> x; ///< Left out, a coordinate stays.
    std::optional<double> y;
    platform::Milliseconds time{400};
    std::function<void()> onComplete;
};

/// A list, grid or feed of carousels that draws only the items near what it shows, and costs nothing at rest. Insert a
/// batch of items, then call `updateScrollSize`:
///
///     list.insertItem({.height = rowHeight,
///                      .onRender = [this, news](ScrollRow& row) { row.add<NewsRow>(ui, {.news = news}); },
///                      .onTap = [this, news] { open(news); }});
///     list.updateScrollSize();
///
/// Positions count from 1. A pointer to an item is good until that item is removed.
class ScrollView : public platform::Container {
public:
    using Options = ScrollViewOptions;

    ScrollView(platform::Placement placement, Ui& ui, Options options);
    ~ScrollView() override;

    [[nodiscard]] const std::string& id() const;

    // Items.

    void insertItem(ScrollItemOptions item);
    void insertListItem(std::string_view carouselId, ListItemOptions tile);
    void removeItem(int index);

    /// Without `keepPosition` the view also returns to its top.
    void removeAllItems(bool keepPosition = false);

    /// How many items were inserted since the view was last emptied.
    [[nodiscard]] int getNumRows() const;
    [[nodiscard]] ScrollItem* getItem(std::string_view id) const;
    [[nodiscard]] ScrollItem* getItemAt(int index) const;
    [[nodiscard]] std::vector<ScrollItem*> getItems(std::string_view id) const;
    [[nodiscard]] std::vector<ScrollItem*> getItemsByTag(std::string_view tag) const;
    [[nodiscard]] std::vector<ScrollItem*> getListItems(std::string_view carouselId) const;

    /// These call the row's `update` when the item is drawn; the last two replace its data first.
    void refreshItem(int index);
    void updateItem(std::any data, int index);
    void updateListItem(const std::any& data, std::string_view carouselId, int index);

    // Sizes. The content's changes a moment later, after the caller's present work.

    void updateScrollSize();
    void setScrollHeight(std::optional<double> height);
    void setScrollWidth(std::optional<double> width);
    void setSize(double width, double height);

    // Free objects, placed from the content's top left corner.

    void insert(platform::Node& object);
    void insert(std::size_t position, platform::Node& object);
    void removeObject(platform::Node& object);
    void removeObject(std::size_t position);
    void updateScrollAreaSize();

    // Scrolling. Starting one of these stops the one running in any view; none keeps within the limits.

    void scrollToPosition(ScrollPosition target);
    void scrollTo(ScrollEdge edge, ScrollAnimation animation = {});

    /// These two bring an item to the middle of the view.
    void scrollToIndex(int index, ScrollAnimation animation = {});
    void scrollListToIndex(std::string_view carouselId, int index, ScrollAnimation animation = {});

    /// Jumps back to the last item when a kept position lies beyond it, as after refilling the view with fewer.
    void keepWithinItems();

    /// At the start `y` is the top padding; it falls towards the end.
    [[nodiscard]] platform::Point getPosition() const;
    [[nodiscard]] platform::Point getContentPosition() const { return getPosition(); }
    [[nodiscard]] double getVelocity() const;
    [[nodiscard]] const platform::Group& getView() const;

    /// Switches one axis, or both, off or on. Taps and carousels work in a locked view too.
    void setIsLocked(bool isLocked, std::optional<ScrollAxis> axis = {});

    /// Continues a touch that began elsewhere as a drag of this view.
    void takeFocus(const platform::TouchEvent& event);
    void mouse(const platform::WheelEvent& event);

    /// A scroll view cannot be scaled; this only warns.
    void setScale(double xScale, double yScale);

    // The remote control's focus, on the TV look.

    void navigate(std::optional<FocusAction> action = {});
    void remote(RemoteKey key);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace ui_framework
