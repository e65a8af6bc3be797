/*
 * Builds a scroll view from its parts and keeps its scroll size, its bar and its drawn rows in
 * step. Touches on the background and the content go to `touches`, and each move that the content
 * tells comes back through `contentMoved`, which wakes the recycler and remembers the position
 * under the view's tag. New scroll sizes and bars mostly wait a moment on the event loop, bound to
 * the view's lifetime, and their delays are ordered so that a bar is made from the size just set.
 */
#include "ui_framework/libs/scroll_view/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/display/stage.h"
#include "ui_framework/libs/scroll_view/scroll_bar.h"
#include "ui_framework/libs/scroll_view/scroll_view_parts.h"
#include "ui_framework/ui.h"

namespace ui_framework {
namespace {

using platform::Milliseconds;

constexpr double clipOverhang = 2;
constexpr Milliseconds resizeDelay{2};
constexpr Milliseconds measureDelay{1};
constexpr std::string_view scalingWarning = "WARNING: control does not support scaling";

ScrollViewOptions completed(ScrollViewOptions options, const platform::Stage& stage)
{
    // The default item width divides by the columns, 320 over 2 giving 160, so zero has to be
    // turned away first.
    if (options.columns < 1)
        throw std::invalid_argument("a scroll view needs at least one column");
    options.width = options.width.value_or(stage.width());
    options.height = options.height.value_or(stage.height());
    options.itemWidth = options.itemWidth.value_or(*options.width / options.columns);
    return options;
}

GridMetrics gridOf(const ScrollViewOptions& options)
{
    return {
        .viewWidth = *options.width,
        .columns = options.columns,
        .itemWidth = *options.itemWidth,
        .itemXOffset = options.itemXOffset,
        .horizontalSpacing = options.horizontalSpacing,
        .verticalSpacing = options.verticalSpacing,
        .topMargin = options.topMargin,
    };
}

ScrollContent& addContent(platform::Group& view, const ScrollViewOptions& options)
{
    const double width = *options.width;
    const double height = *options.height;
    auto& content = view.add<ScrollContent>();
    // An odd whole height is raised to the next even one, 481 to 482; other heights stay as they
    // are.
    content.viewSize = {width, std::fmod(height, 2) == 1 ? height + 1 : height};
    content.scrollSize = {std::max(options.scrollWidth, width), std::max(options.scrollHeight, height)};
    content.padding = {options.topPadding, options.leftPadding, options.bottomPadding, options.rightPadding};
    content.scrollsHorizontally = !options.horizontalScrollDisabled;
    content.scrollsVertically = !options.verticalScrollDisabled;
    // A view that scrolls along neither axis counts as locked, which also leaves it without a
    // scroll bar.
    content.isLocked = options.isLocked || (!content.scrollsHorizontally && !content.scrollsVertically);
    content.setY(options.topPadding);
    return content;
}

} // namespace

ScrollView& Ui::newScrollView(platform::Group& parent, ScrollViewOptions options)
{
    return parent.add<ScrollView>(*this, std::move(options));
}

// The wheel handler is added in a view's constructor, so turning this on later adds none to a view
// that exists.
void Ui::setMouseEventsEnabledOnScrollView(bool isOn)
{
    require(Widget::scrollView).state<WidgetCore>().mouseEventsEnabled = isOn;
}

// Members are initialised in the order in which `Parts` declares them. That order must keep
// `options` ahead of the parts that read the completed sizes, and `content`, `queue` and
// `momentum` ahead of those that use them.
ScrollView::Parts::Parts(ScrollView& scrollView, Ui& toolkit, ScrollViewOptions given)
    : view(scrollView),
      ui(toolkit),
      core(ui.state<WidgetCore>()),
      options(completed(std::move(given), view.stage())),
      background(view.add<platform::Rect>(
          {.width = *options.width, .height = *options.height, .fill = options.backgroundColor})),
      content(addContent(view, options)),
      collector(content.add<platform::Group>()),
      fixed(view.add<platform::Group>()),
      layout(gridOf(options)),
      queue(ui.platform.loop, view.lifetime, options.renderSpeed.value_or(core.renderSpeed)),
      recycler(items, content, queue, !options.noRecycle, std::bind_front(&Parts::draw, this)),
      momentum(ui, options, view, content, std::bind_front(&Parts::report, this)),
      touches(ui, view, content, momentum, std::bind_front(&Parts::report, this),
              std::bind_front(&Parts::reportRowTouch, this)),
      remoteFocus(view, options, ui.print, std::bind_front(&Parts::reportRowTouch, this))
{
    // A speed given to one view becomes the default for the views made after it.
    core.renderSpeed = options.renderSpeed.value_or(core.renderSpeed);
    background.setVisible(!options.hideBackground);
    background.setHitTestable(true);
    // Puts the collector's origin at the view's upper left corner, while the content's own origin
    // is the middle.
    collector.setPosition(-*options.width / 2, -*options.height / 2);
    content.onMoved = [this] { contentMoved(); };
    listenForTouches(background);
    listenForTouches(content);
}

// The base is built before the parts, so they can already add children to the view and ask for its
// stage.
ScrollView::ScrollView(platform::Placement placement, Ui& ui, Options givenOptions)
    : Container(placement, {}),
      parts_(std::make_unique<Parts>(*this, ui.require(Widget::scrollView), std::move(givenOptions)))
{
    const Options& options = parts_->options;
    const platform::Size size = parts_->content.viewSize;
    // The base's version changes only the group; the view's own would also set the content's sizes
    // and scroll.
    Container::setSize(size.width, size.height + clipOverhang);
    if (options.x && options.y)
        setPosition(*options.x, *options.y);
    else
        setPosition(options.left + width() / 2, options.top + height() / 2);

    if (parts_->core.mouseEventsEnabled) {
        onWheel([this](const platform::WheelEvent& event) {
            mouse(event);
            return true;
        });
    }

    // A view made again with the same tag opens where the last one with that tag was left.
    const auto& positions = parts_->core.rememberedPositions;
    if (const auto remembered = positions.find(options.tag); remembered != positions.end())
        scrollToPosition({.y = remembered->second, .time = {}});
}

ScrollView::~ScrollView() = default;

const std::string& ScrollView::id() const
{
    return parts_->options.id;
}

void ScrollView::Parts::listenForTouches(platform::Node& node)
{
    node.onTouch([this](const platform::TouchEvent& touch) {
        touches.handle(touch);
        return true;
    });
}

void ScrollView::Parts::contentMoved()
{
    recycler.wake();
    // A removed view must not overwrite the position, since a newer view may use the same tag.
    if (!options.tag.empty() && !view.isRemoved())
        core.rememberedPositions[options.tag] = content.y();
    if (view.xScale() != 1 || view.yScale() != 1)
        view.setScale(1, 1);
}

void ScrollView::Parts::report(ScrollEvent event)
{
    event.yPos = content.y();
    if (options.listener && !view.isRemoved())
        options.listener(event);
}

void ScrollView::Parts::reportRowTouch(RowTouchEvent event)
{
    if (view.isRemoved())
        return;
    event.yPos = content.y();
    // A tap carries no state and counts as `ok`. A key that meets a limit skips the item's `onTap`
    // and goes to `onRowTouch`.
    const bool isChosen = event.state.value_or(RemoteState::ok) == RemoteState::ok;
    if (isChosen && event.item && event.item->onTap)
        event.item->onTap();
    else if (options.onRowTouch)
        options.onRowTouch(event);
}

void ScrollView::setScale(double, double)
{
    Container::setScale(1, 1);
    parts_->ui.print(scalingWarning);
}

void ScrollView::updateScrollSize()
{
    setScrollHeight(parts_->layout.contentHeight(parts_->items));
}

void ScrollView::setScrollHeight(std::optional<double> height)
{
    // The new bar waits equally long but is asked for later, so it is made from the new height.
    // Without a height only the bar is renewed.
    if (height)
        stage().loop().after(resizeDelay, lifetime, [this, height] { parts_->content.scrollSize.height = *height; });
    parts_->renewScrollBar();
}

void ScrollView::setScrollWidth(std::optional<double> width)
{
    // The bar's length depends on heights alone, so a new width needs no new bar.
    if (width)
        stage().loop().after(resizeDelay, lifetime, [this, width] { parts_->content.scrollSize.width = *width; });
}

void ScrollView::setSize(double width, double height)
{
    ScrollContent& content = parts_->content;
    Container::setSize(width, height);
    parts_->background.setSize(width, height);
    parts_->collector.setPosition(-width / 2, -height / 2);
    content.viewSize = {width, height};
    content.scrollSize = {content.width(), parts_->contentExtent()};
    scrollToPosition({.time = {}});
    // Another height changes which items are near even when the content stays in place, so the
    // recycler is woken directly.
    parts_->recycler.wake();
    parts_->renewScrollBar();
}

void ScrollView::insert(platform::Node& object)
{
    // Positions count from 1, so one more than the count puts the object last.
    insert(parts_->collector.children().size() + 1, object);
}

void ScrollView::insert(std::size_t position, platform::Node& object)
{
    const std::size_t count = parts_->collector.children().size();
    // Positions out of range go to the nearest end: among 3 objects, 9 becomes 4, which is index
    // 3, and 0 becomes 1.
    parts_->collector.insertAt(std::clamp<std::size_t>(position, 1, count + 1) - 1, object);
    updateScrollAreaSize();
}

void ScrollView::removeObject(platform::Node& object)
{
    // An object that has another parent is left where it is.
    if (object.parent() == &parts_->collector)
        object.remove();
    updateScrollAreaSize();
}

void ScrollView::removeObject(std::size_t position)
{
    const auto& objects = parts_->collector.children();
    if (position >= 1 && position <= objects.size())
        removeObject(*objects[position - 1]);
}

void ScrollView::updateScrollAreaSize()
{
    // This waits a shorter time than the new bar does, so the bar finds the measured size.
    stage().loop().after(measureDelay, lifetime, [this] {
        ScrollContent& content = parts_->content;
        const auto& objects = parts_->collector.children();
        const platform::Bounds first = objects.empty() ? platform::Bounds{} : objects.front()->boundsInParent();
        // The first object's distance from the corner is added to the extent: 20 down and 500 high
        // make 520. An object that starts above or left of the corner adds nothing, and the result
        // is never smaller than the view.
        content.scrollSize = {
            std::max(content.width() + std::max(first.left, 0.0), content.viewSize.width),
            std::max(parts_->contentExtent() + std::max(first.top, 0.0), content.viewSize.height),
        };
    });
    parts_->renewScrollBar();
    scrollToPosition({.time = {}});
}

// Items that are not drawn add nothing to the group's height, so the list's own ends are measured
// too. A first item at 20 and a last at 580, both 40 high, span 0 to 600.
double ScrollView::Parts::contentExtent() const
{
    if (items.empty())
        return content.height();
    const double top = items.front()->y - items.front()->height / 2;
    const double bottom = items.back()->y + items.back()->height / 2;
    return std::max(content.height(), bottom - top);
}

void ScrollView::Parts::renewScrollBar()
{
    // The old bar goes at once, and a locked view or one that hides its bar gets no other.
    if (content.scrollBar)
        content.scrollBar->remove();
    if (!options.hideScrollBar && !content.isLocked)
        ui.platform.loop.after(resizeDelay, view.lifetime, [this] { makeScrollBar(); });
}

void ScrollView::Parts::makeScrollBar()
{
    if (!content.scrollsVertically || content.scrollSize.height <= content.viewSize.height)
        return;
    // A bar from an earlier change in the same moment was made for a size that no longer holds.
    fixed.removeChildren();
    auto& bar = fixed.add<ScrollBar>(ui.screen, content.viewSize.height, content.scrollSize.height);
    // In a view 320 wide, a bar of 4 has its middle at 158 and so ends at the right edge, 160. The
    // group lies at the view's top, so the bar's own y counts from there.
    fixed.setPosition((content.viewSize.width - bar.width()) / 2, -view.height() / 2);
    content.scrollBar = bar;

    // The flag is kept in `core`, outside this view, so only the first bar made with it sends the
    // content to its start.
    if (!std::exchange(core.hasMadeScrollBar, true))
        content.moveTo(content.x(), content.limits().maxY);
    bar.move(content.y());
    // A new bar is transparent, so one that hides itself stays unseen until something calls
    // `show`.
    if (!options.autoHideScrollBar)
        bar.show();
}

void ScrollView::navigate(std::optional<FocusAction> action)
{
    parts_->remoteFocus.navigate(action);
}

void ScrollView::remote(RemoteKey key)
{
    parts_->remoteFocus.press(key);
}

} // namespace ui_framework
