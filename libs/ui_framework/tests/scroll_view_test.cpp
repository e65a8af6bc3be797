/*
 * Drives a scroll view with a simulated finger, mouse wheel and TV remote, and checks where it
 * comes to rest, which rows it has drawn and what it reports. The fixture builds the view, fills
 * it and records draws, taps and scroll events in its own fields, which the tests read after
 * letting time pass. Position is negative once the list has scrolled down. Many tests also check
 * that the loop has nothing left to run, since a view at rest should leave no timer behind.
 */
#include <algorithm>

#include "toolkit_test.h"
#include "ui_framework/libs/que_manager.h"
#include "ui_framework/libs/scroll_view/scroll_view.h"

namespace ui_framework {
namespace {

using namespace std::chrono_literals;
using platform::DeviceKind;
using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

/// A view of 400 by 600 pixels in the screen's corner, with one pixel to a design unit.
class Scrolling : public ToolkitTest {
protected:
    explicit Scrolling(DeviceKind kind = DeviceKind::android) : ToolkitTest(kind, ScreenScale::automatic) {}

    // The width and the three callbacks are overwritten whatever the caller passes, and the height
    // falls back to 600. Options given by a caller replace the default argument as a whole, so
    // horizontalScrollDisabled is off unless they name it.
    ScrollView& makeView(ScrollViewOptions options = {.horizontalScrollDisabled = true})
    {
        options.width = 400;
        options.height = options.height.value_or(600);
        options.onRowRender = [this](ScrollRow& row) {
            row.add<platform::Rect>({.width = row.contentWidth, .height = row.contentHeight});
            ++timesDrawn;
        };
        // A touch without an item is recorded as 0, which no item can have, as indexes start at 1.
        options.onRowTouch = [this](const RowTouchEvent& event) { taps.push_back(event.item ? event.item->index : 0); };
        options.listener = [this](const ScrollEvent& event) { events.push_back(event); };
        list = &ui.newScrollView(scene, std::move(options));
        return *list;
    }

    // Inserted rows count towards the scroll size only after updateScrollSize, and the wait gives
    // the render queue time to draw them. A test that inserts items by hand calls addRows(0) to
    // get these two steps.
    void addRows(int count, double height = 100)
    {
        for (int row = 0; row < count; ++row)
            list->insertItem({.height = height});
        list->updateScrollSize();
        phone.wait(100ms);
    }

    void makeList(int rows, ScrollViewOptions options = {.horizontalScrollDisabled = true})
    {
        makeView(std::move(options));
        addRows(rows);
    }

    // Tiles are numbered from 1, so the default focused value of 0 chooses none. A tile takes its
    // spacing plus its width: with the default 12, six tiles end at 6 * 112 = 672.
    ScrollItem& addCarousel(const std::string& id, int tiles, int focused = 0, double spacing = 12)
    {
        list->insertItem({.id = id, .height = 100, .isList = true, .spacing = spacing});
        for (int tile = 1; tile <= tiles; ++tile)
            list->insertListItem(id, {.width = 100, .height = 100, .focus = tile == focused});
        return *list->getItem(id);
    }

    /// Moves the finger, which is down, a pixel step each millisecond.
    void slide(Point step, int times)
    {
        // Waiting before each move gives the view a real time difference to work out a speed from:
        // a step of 1 pixel means 1 px/ms.
        for (int time = 0; time < times; ++time) {
            phone.wait(1ms);
            finger = {finger.x + step.x, finger.y + step.y};
            phone.touchMove(finger);
        }
    }

    // Stores the point as well, because slide continues from the last position of the finger.
    void press(Point point) { phone.touchDown(finger = point); }

    void swipe(Point from, Point step, int times)
    {
        press(from);
        slide(step, times);
        phone.touchUp();
    }

    void jumpTo(double position)
    {
        // A time of 0 ms moves the list without animation; the wait then lets the rows at the new
        // place be drawn.
        list->scrollToPosition({.y = position, .time = 0ms});
        phone.wait(100ms);
    }

    [[nodiscard]] double y() const { return list->getPosition().y; }
    [[nodiscard]] long count(ScrollPhase phase) const { return std::ranges::count(events, phase, &ScrollEvent::phase); }
    // Looks at the whole loop, so a timer left by anything in the toolkit counts as being awake.
    [[nodiscard]] bool isAsleep() { return !testPlatform.loop().nextDue(); }

    [[nodiscard]] std::vector<int> drawn() const
    {
        std::vector<int> indexes;
        // getItemAt returns null past the last item, which ends the loop. Items that are not drawn
        // have no view and are passed over.
        for (int index = 1; const ScrollItem* item = list->getItemAt(index); ++index) {
            if (item->view)
                indexes.push_back(index);
        }
        return indexes;
    }

    // Points at the view made last and does not own it. After remove() it must not be used until
    // makeView sets it again.
    ScrollView* list = nullptr;
    Point finger;
    int timesDrawn = 0;
    std::vector<int> taps;
    std::vector<ScrollEvent> events;
};

// TEST_F creates its fixture without arguments, so another device needs a class of its own.
class ScrollingOnIos : public Scrolling {
protected:
    ScrollingOnIos() : Scrolling(DeviceKind::iphone) {}
};

class ScrollingOnTv : public Scrolling {
protected:
    ScrollingOnTv() : Scrolling(DeviceKind::tv) {}
};

TEST_F(Scrolling, TheQueueRunsOneJobATickAndSleepsWhenEmpty)
{
    RenderQueue queue{testPlatform.loop(), scene.lifetime, 5ms};
    std::string ran;
    for (const std::string key : {"a", "b", "c", "d", "a"})
        queue.add(key, [&ran, key] { ran += key; });
    // Adding "a" again moved it behind "d", and a cancelled job uses up no tick: b runs at 5 ms, d
    // at 10 and a at 15. An unknown key is ignored.
    queue.cancel("c");
    queue.cancel("unknown");

    phone.wait(10ms);
    EXPECT_EQ(ran, "bd");
    phone.wait(5ms);
    EXPECT_EQ(ran, "bda");
    EXPECT_TRUE(isAsleep());

    queue.finalize();
    // After finalize a new job is dropped and sets no timer.
    queue.add("late", [] {});
    EXPECT_TRUE(isAsleep());
}

TEST_F(Scrolling, AGridGivesHeadersALineOfTheirOwn)
{
    makeView({.height = 501, .columns = 2, .verticalSpacing = 8});
    EXPECT_EQ(list->contentBounds(), (platform::Bounds{0, 0, 400, 504}));
    // The second item is a header, so the first stands alone on its line, the header takes the
    // next, items three and four share the third and item five begins the fourth. With 200 pixels
    // and a spacing of 8, the centres are 208 apart, starting at 8 + 100 = 108.
    for (const bool isCategory : {false, true, false, false, false})
        list->insertItem({.height = 200, .isCategory = isCategory});
    addRows(0);

    std::vector<Point> centres;
    for (const int index : drawn())
        centres.push_back(list->getItemAt(index)->view->contentBounds().center());
    EXPECT_THAT(centres,
                ElementsAre(Point{100, 108}, Point{200, 316}, Point{100, 524}, Point{300, 524}, Point{100, 732}));

    swipe({200, 490}, {0, -2}, 240);
    // The swipe covers 480 pixels, but the list stops at its limit of 502 - 840 = -338.
    EXPECT_EQ(y(), 502 - (4 * 200 + 5 * 8));
}

TEST_F(Scrolling, OnlyRowsNearTheViewAreDrawn)
{
    makeList(5000);
    EXPECT_THAT(drawn(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

    jumpTo(-100'000);
    // Row 1001 is now at the top of the view. Rows 1001 to 1006 fill it, with five more drawn on
    // either side, which makes 16; at the very top there were only the five below. None of the
    // rows jumped over was drawn.
    EXPECT_EQ(drawn().front(), 996);
    EXPECT_EQ(drawn().back(), 1011);
    EXPECT_EQ(timesDrawn, 11 + 16);
    EXPECT_TRUE(isAsleep());
}

TEST_F(Scrolling, ATallRowIsNearFromFurtherAway)
{
    makeList(30);
    addRows(1, 2000);
    addRows(30);
    // Row 31 starts 3000 pixels down and is drawn already, while row 12 at 1100 is not. After the
    // jump it ends 2000 pixels above the view and is still kept, though its neighbours of 100
    // pixels are gone.
    EXPECT_THAT(drawn(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 31));
    jumpTo(-7000);
    EXPECT_THAT(drawn(), ElementsAre(31, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61));
}

TEST_F(Scrolling, JobsThatAreNoLongerWantedNeverRun)
{
    makeList(100, {.renderSpeed = 50ms});
    phone.wait(1s);
    const platform::Ref<ScrollRow> first = list->getItemAt(1)->view;
    list->scrollToPosition({.y = -5000, .time = 0ms});
    // 20 ms is less than the 50 ms between jobs, so the jump away queues work but runs none of it.
    // Going back has to drop those jobs: row 1 keeps its first view and nothing is drawn twice.
    phone.wait(20ms);
    jumpTo(0);

    EXPECT_TRUE(first);
    EXPECT_EQ(timesDrawn, 11);
    EXPECT_TRUE(isAsleep());
}

TEST_F(Scrolling, WithoutRecyclingEveryRowIsDrawnOnce)
{
    makeList(40, {.noRecycle = true});
    jumpTo(-3000);
    jumpTo(0);
    EXPECT_EQ(drawn().size(), 40U);
    EXPECT_EQ(timesDrawn, 40);
}

TEST_F(Scrolling, ItemsAreFoundUpdatedAndRemoved)
{
    std::vector<std::string> log;
    makeView({.onRowRemoved = [&log](ScrollItem& item) { log.push_back("removed " + item.id); }});
    // The update hook is set when a row is rendered and reads the item's data at each call, so it
    // logs the value current at that time.
    const auto render = [&log](ScrollRow& row) {
        row.update = [&log, &row] { log.push_back(std::to_string(*row.item().dataAs<int>())); };
    };
    for (const char* id : {"soup", "cake", "soup"})
        list->insertItem({.id = id, .tag = "product", .height = 100, .data = 1, .onRender = render});
    list->refreshItem(1);
    addRows(1);

    // Two items share the id "soup": getItem gives the first, getItems both.
    EXPECT_EQ(list->getItem("soup")->index, 1);
    EXPECT_EQ(list->getItems("soup").size(), 2U);
    EXPECT_EQ(list->getItemsByTag("product").size(), 3U);
    EXPECT_EQ(list->getItem("tea"), nullptr);

    list->refreshItem(2);
    list->updateItem(7, 2);
    list->removeItem(1);
    EXPECT_EQ(list->getItem("cake")->view->contentBounds().top, 0);
    list->removeAllItems();
    // Of the two refreshItem calls only one leaves a "1"; the first comes before addRows has laid
    // out the rows. updateItem(7, 2) stores 7 in item 2 and refreshes it. removeAllItems goes from
    // last to first, and the row added without an id is known by its index, 4.
    EXPECT_THAT(log, ElementsAre("1", "7", "removed soup", "removed 4", "removed soup", "removed cake"));
}

TEST_F(Scrolling, ARefillOrANewViewWithTheSameTagKeepsThePosition)
{
    makeList(50, {.tag = "home"});
    jumpTo(-1200);
    // Passing true keeps the position over the refill. The call without it, at the end, sends the
    // list back to 0.
    list->removeAllItems(true);
    addRows(50);
    EXPECT_EQ(y(), -1200);

    // The position outlives the view itself: the next one with the tag "home" starts where this
    // one stood.
    list->remove();
    makeList(50, {.tag = "home"});
    EXPECT_EQ(y(), -1200);
    list->removeAllItems();
    EXPECT_EQ(y(), 0);
}

TEST_F(Scrolling, AThrowCoastsWithFrictionAndThenTheViewSleeps)
{
    makeList(100);
    swipe({200, 500}, {0, -1}, 100);
    EXPECT_EQ(y(), -100);
    // 100 steps of 1 pixel in 100 ms make 1 px/ms, negative because the finger goes up.
    EXPECT_EQ(list->getVelocity(), -1);

    phone.wait(4s);
    EXPECT_EQ(count(ScrollPhase::moving), 163);
    EXPECT_EQ(count(ScrollPhase::stopped), 1);
    EXPECT_NEAR(y(), -100 - 573, 17);
    EXPECT_THAT(taps, IsEmpty());
    EXPECT_TRUE(isAsleep());

    // Coasting names its way when it moves down, but upwards only above 1 px/ms.
    const auto turns = [this] {
        std::vector<ScrollDirection> directions;
        for (const ScrollEvent& event : events) {
            // Events that report the limit carry a direction too, so they are left out to keep
            // only those of coasting.
            if (event.direction && !event.phase && !event.limitReached)
                directions.push_back(*event.direction);
        }
        return directions;
    };
    EXPECT_THAT(turns(), IsEmpty());
    swipe({200, 100}, {0, 1}, 100);
    phone.wait(4s);
    EXPECT_THAT(turns(), ElementsAre(ScrollDirection::down));
}

TEST_F(Scrolling, ASlowDragIsNotThrownAndAFastOneIsCapped)
{
    makeList(100);
    // The speed is the same 1 px/ms that is thrown after 100 ms above, but this drag lasts 251 ms
    // and the list stays where the finger left it.
    swipe({200, 500}, {0, -1}, 251);
    phone.wait(1s);
    EXPECT_EQ(y(), -251);
    EXPECT_EQ(count(ScrollPhase::stopped), 0);

    swipe({200, 500}, {0, -8}, 50);
    // The finger moved at 8 px/ms, and the throw is held to 2.5 design units per millisecond.
    EXPECT_EQ(list->getVelocity(), -px(2.5));
}

TEST_F(Scrolling, CoastingEndsAtTheLimit)
{
    makeList(10);
    swipe({200, 500}, {0, -2}, 50);
    phone.wait(2s);

    // Ten rows of 100 in a view of 600 leave 400 pixels to scroll.
    EXPECT_EQ(y(), -400);
    EXPECT_TRUE(events.back().limitReached);
    EXPECT_EQ(events.back().direction, ScrollDirection::up);
    EXPECT_TRUE(isAsleep());
}

TEST_F(Scrolling, AShortListStaysPutUnlessItsPaddingHidesRows)
{
    makeList(5);
    swipe({200, 300}, {0, -1}, 100);
    EXPECT_EQ(y(), 0);

    list->remove();
    makeList(5, {.topPadding = 162});
    swipe({200, 300}, {0, -1}, 100);
    // The list rests at 162, so its rows end at 662, below the view. It may move up only until the
    // last row meets the bottom edge: 600 - 500 = 100.
    EXPECT_EQ(y(), 100);

    list->remove();
    makeList(5, {.bottomPadding = 162});
    swipe({200, 300}, {0, -1}, 100);
    // Padding below the rows counts as content, so the limit is 600 - 500 - 162 = -62, short of
    // the 100 pixels dragged.
    EXPECT_EQ(y(), 100 - 162);
}

TEST_F(Scrolling, TheScrollBarFollowsADragAndFadesAfterIt)
{
    makeList(12);
    // The bar is the first child of the group that is the list's last child, so this depends on
    // the order in which the view adds its parts.
    const platform::Node& bar = *static_cast<platform::Group*>(list->children().back())->children().at(0);
    EXPECT_EQ(bar.alpha(), 0);

    press({200, 500});
    slide({0, -1}, 300);
    EXPECT_EQ(bar.alpha(), 1);
    // 300 of the 600 pixels that can be scrolled are done, so the middle of the bar is at 300,
    // halfway down the view.
    EXPECT_EQ(bar.contentBounds(), (platform::Bounds{396, 275, 400, 325}));
    phone.touchUp();
    phone.wait(450ms);
    EXPECT_EQ(bar.alpha(), 0);
}

TEST_F(ScrollingOnIos, APullStretchesAndBouncesBack)
{
    makeList(20, {.topPadding = 162});
    swipe({200, 100}, {0, 1}, 101);
    // The first pixel of the pull counts in full and the other 100 count half. The pull of 279
    // below stretches by 1 + 139 = 140 and is long enough to be reported as released.
    EXPECT_EQ(y(), 162 + 1 + 50);
    phone.wait(200ms);
    EXPECT_GT(y(), 162);
    phone.wait(250ms);
    EXPECT_EQ(y(), 162);
    EXPECT_EQ(events.back().phase, ScrollPhase::stopped);
    EXPECT_EQ(count(ScrollPhase::released), 0);

    swipe({200, 100}, {0, 1}, 279);
    EXPECT_EQ(count(ScrollPhase::released), 1);
}

TEST_F(Scrolling, ATapIsToldFromADrag)
{
    makeList(100);
    swipe({200, 150}, {3, 4}, 1);
    // The first swipe moves 5 pixels and still taps row 2; this one moves about 8.5 and is a drag,
    // or row 3 would be recorded.
    swipe({200, 250}, {6, 6}, 1);
    EXPECT_THAT(taps, ElementsAre(2));

    swipe({200, 500}, {0, -1}, 100);
    phone.wait(100ms);
    phone.tapAt({200, 300});
    const double stoppedAt = y();
    phone.wait(1s);
    EXPECT_EQ(y(), stoppedAt);
    EXPECT_THAT(taps, ElementsAre(2)) << "the touch that stops a fling selects nothing";
}

TEST_F(Scrolling, OnlyATouchThatBeganOnARowOrATileChoosesIt)
{
    makeView();
    addCarousel("banners", 3);
    addRows(5);
    const Point row{200, 250};
    const Point tile{50, 50};
    phone.tapAt(row);
    phone.tapAt(tile);
    // The two plain taps prove that both points can choose something and leave the list already
    // touched, so the count staying at 2 below means something.
    ASSERT_EQ(taps.size(), 2);
    for (const Point point : {row, tile}) {
        // It takes the beginning of the touch and goes, as a dimmed layer does, leaving the finger where it was.
        auto& cover = scene.add<platform::Rect>({.x = point.x, .y = point.y, .width = 4, .height = 4});
        cover.swallowTouches();
        phone.touchDown(point);
        cover.setVisible(false);
        phone.touchMove({point.x + 1, point.y});
        phone.touchUp();
        phone.wait(50ms);
        // Without this the hidden covers would pile up in the scene.
        cover.remove();
    }
    EXPECT_EQ(taps.size(), 2) << "a list that was touched before, or a tile, chose a touch that began elsewhere";
}

TEST_F(ScrollingOnIos, ACancelledTouchNeitherTapsNorThrowsNorReleases)
{
    makeList(100);
    const auto cancel = [this] { testPlatform.surface().touch(platform::TouchPhase::cancelled, {}); };

    press({200, 150});
    cancel();
    EXPECT_THAT(taps, IsEmpty());

    press({200, 100});
    // The same pull that reports a release when the finger lifts.
    slide({0, 1}, 279);
    cancel();
    phone.wait(450ms);
    EXPECT_EQ(count(ScrollPhase::released), 0);
    EXPECT_EQ(y(), 0) << "a pull settles back all the same";

    // Drops what the pull recorded, so the count of moving events below speaks for this drag
    // alone.
    events.clear();
    press({200, 500});
    slide({0, -1}, 100);
    cancel();
    phone.wait(1s);
    EXPECT_EQ(y(), -100);
    EXPECT_EQ(count(ScrollPhase::moving), 0);
    EXPECT_TRUE(isAsleep());

    press({100, 300});
    slide({1, 0}, 200);
    cancel();
    EXPECT_FALSE(events.back().isSwipeBack()) << "an interrupted sideways drag goes nowhere";
}

TEST_F(Scrolling, ACancelledTouchLeavesACarouselWhereItIsWithinItsEnds)
{
    makeView();
    const ScrollItem& carousel = addCarousel("banners", 10);
    addRows(20);
    const auto cancel = [this] { testPlatform.surface().touch(platform::TouchPhase::cancelled, {}); };

    press({300, 50});
    slide({-1, 0}, 50);
    const double dragged = carousel.view->x();
    cancel();
    phone.wait(500ms);
    // A drag cancelled within the ends stays where it is, even between two tiles; only one past an
    // end is brought back.
    EXPECT_EQ(carousel.view->x(), dragged) << "no snap on to the next tiles";

    press({50, 50});
    slide({1, 0}, 150);
    cancel();
    phone.wait(500ms);
    EXPECT_EQ(carousel.view->x(), 0) << "pulled past its start, it comes back";
}

TEST_F(Scrolling, ASwipeToTheRightAsksToGoBack)
{
    makeList(100);
    swipe({100, 300}, {1, 0}, 128);
    EXPECT_FALSE(events.back().isSwipeBack());
    swipe({100, 300}, {1, 0}, 129);
    EXPECT_TRUE(events.back().isSwipeBack());
    swipe({300, 300}, {-1, 0}, 129);
    // The finger goes left and the direction is right, towards the content that comes in. Vertical
    // directions follow the finger instead: a swipe up is reported as up.
    EXPECT_EQ(events.back().direction, ScrollDirection::right);
}

TEST_F(Scrolling, ADragSurvivesARefillAndATapMayRemoveTheView)
{
    makeList(100);
    press({200, 300});
    slide({0, -1}, 50);
    list->removeAllItems(true);
    for (int row = 0; row < 100; ++row)
        list->insertItem({.height = 100, .onTap = [this] { list->remove(); }});
    // Moves 500 pixels sideways and 250 up, yet the drag stays vertical because it began so: -50 -
    // 250 = -300. It lasts 300 ms in all, so no throw follows.
    slide({2, -1}, 250);
    phone.touchUp();
    EXPECT_EQ(y(), -300);

    phone.wait(1s);
    // The tapped row removes the view from inside its own callback, so list is not touched after
    // this.
    phone.tapAt({200, 300});
    phone.wait(20ms);
    EXPECT_THAT(scene.children(), IsEmpty());
    EXPECT_TRUE(isAsleep());
}

TEST_F(Scrolling, ScrollsToItemsAndEnds)
{
    makeList(100, {.topPadding = 8, .bottomPadding = 20});
    list->scrollToIndex(50);
    phone.wait(450ms);
    EXPECT_EQ(list->getItemAt(50)->view->contentBounds().center(), list->contentBounds().center());
    EXPECT_EQ(count(ScrollPhase::ended), 1);

    list->scrollTo(ScrollEdge::bottom);
    phone.wait(450ms);
    // The bottom padding of 20 stays free below the last row.
    EXPECT_EQ(list->getItemAt(100)->view->contentBounds().bottom, 602 - 20);

    list->scrollTo(ScrollEdge::top, {.time = 0ms});
    EXPECT_EQ(y(), 8);
}

TEST_F(Scrolling, TheWheelScrollsOnlyViewsMadeAfterItWasEnabled)
{
    makeList(20);
    ui.setMouseEventsEnabledOnScrollView(true);
    phone.wheel({200, 300}, 0, 120);
    EXPECT_EQ(y(), 0);

    // The first list remains in the scene; from here on list, and so y(), means the second one.
    makeList(20);
    phone.wheel({200, 300}, 0, 120);
    EXPECT_EQ(y(), -120);
    phone.wheel({200, 300}, 0, 9000);
    // A turn of 9000 is cut to the limit, 602 - 2000 = -1398.
    EXPECT_EQ(y(), 602 - 2000);
}

TEST_F(Scrolling, ACarouselSnapsToItsTilesAndHoldsTheListMeanwhile)
{
    makeView();
    const ScrollItem& carousel = addCarousel("banners", 10);
    addRows(20);
    // Two tiles on, as 2 * 112 = 224. The short swipe then snaps to the third step, -336, and its
    // 5 pixels of upward drift do not move the list.
    carousel.view->setX(-224);

    swipe({300, 50}, {-1, -0.1}, 50);
    phone.wait(300ms);
    EXPECT_EQ(carousel.view->x(), -336);
    EXPECT_EQ(y(), 0);

    swipe({50, 50}, {1, 0}, 250);
    EXPECT_TRUE(events.back().leftLimit);
    // 250 pixels to the right would ask to go back on a plain row, but here the carousel has used
    // the drag.
    EXPECT_FALSE(events.back().isSwipeBack());
    phone.wait(500ms);
    EXPECT_EQ(carousel.view->x(), 0);

    phone.tapAt({170, 50});
    // For a tile the recorded number is its place in the carousel: the second covers x 124 to 224.
    EXPECT_THAT(taps, ElementsAre(2));
    swipe({170, 90}, {0, -1}, 61);
    EXPECT_EQ(y(), -50) << "a vertical drag on a tile moves the list";
}

TEST_F(Scrolling, ACarouselInALockedViewStopsAtItsEnds)
{
    // Both options lock the list itself, while a carousel inside it can still be dragged.
    makeView({.horizontalScrollDisabled = true, .verticalScrollDisabled = true});
    const ScrollItem& carousel = addCarousel("categories", 6);
    addRows(20);

    press({390, 50});
    slide({-1, 0}, 380);
    // The finger travels 380 pixels, but the carousel stops 8 past its end, at -280, and settles
    // at 400 - 672 = -272 once let go.
    EXPECT_EQ(carousel.view->x(), 400 - 672 - 8);
    phone.touchUp();
    EXPECT_TRUE(events.back().rightLimit);
    phone.wait(1s);
    EXPECT_EQ(carousel.view->x(), 400 - 672);

    swipe({200, 500}, {0, -1}, 100);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollingOnIos, ANarrowCarouselRestsAtItsStart)
{
    makeView({.horizontalScrollDisabled = true, .itemWidth = 200});
    const ScrollItem& carousel = addCarousel("favourites", 3, 3);
    addRows(0);
    // Three tiles end at 3 * 112 = 336, inside the 400 of the view, so choosing the third one
    // moves nothing.
    EXPECT_EQ(carousel.view->x(), 0);

    press({300, 50});
    slide({-1, 0}, 150);
    EXPECT_EQ(carousel.view->x(), -150);
    phone.touchUp();
    phone.wait(1s);
    EXPECT_EQ(carousel.view->x(), 0);
}

TEST_F(Scrolling, CarouselsDrawAllTheirTilesAndCentreTheChosenOne)
{
    makeView();
    const ScrollItem& first = addCarousel("1", 12, 5);
    addCarousel("11", 2);
    list->insertListItem("unknown", {});
    addRows(0);
    // All 12 + 2 tiles are drawn, even those beyond the right edge, unlike rows that are far away.
    EXPECT_EQ(timesDrawn, 14);
    EXPECT_EQ(printed.back(), "Warrning: list not found");
    // The fifth tile starts at 4 * 112 + 12 = 460 and has its middle at 510, so the carousel has
    // moved by -310 to bring it to 200.
    EXPECT_EQ(first.items[4]->view->contentBounds().center().x, 200);

    list->scrollListToIndex("1", 1);
    phone.wait(450ms);
    EXPECT_EQ(first.view->x(), 0);
}

TEST_F(ScrollingOnTv, TheRemoteLeavesANarrowCarouselAtItsStart)
{
    makeView({.horizontalScrollDisabled = true, .itemXOffset = 20});
    const ScrollItem& carousel = addCarousel("favourites", 3);
    addRows(0);

    // Gives the first tile the focus; right, right and left then lead to the second. The tiles end
    // at 20 + 336 = 356, inside the view, so none of the keys moves the carousel.
    list->navigate(FocusAction::start);
    for (const RemoteKey key : {RemoteKey::right, RemoteKey::right, RemoteKey::left}) {
        list->remote(key);
        phone.wait(400ms);
        EXPECT_EQ(carousel.view->x(), 20);
    }
    EXPECT_DOUBLE_EQ(carousel.items[1]->view->xScale(), 1.1);
}

TEST_F(ScrollingOnTv, TheRemoteBringsInATileThatEndsPastTheEdgeWhereTheCarouselRests)
{
    // Its last tile ends 10 pixels inside the view from x 0, but 10 pixels past the edge from x 20, where it rests.
    makeView({.horizontalScrollDisabled = true, .itemXOffset = 20});
    const ScrollItem& carousel = addCarousel("favourites", 3, 0, 30);
    addRows(0);

    list->navigate(FocusAction::start);
    list->remote(RemoteKey::right);
    phone.wait(400ms);
    EXPECT_EQ(carousel.view->x(), 20);
    list->remote(RemoteKey::right);
    phone.wait(400ms);
    // The third tile becomes the first in sight, at the view's left edge, and not just far enough
    // in to be seen.
    EXPECT_EQ(carousel.view->x(), -carousel.items[2]->x);
    EXPECT_LE(carousel.items[2]->view->contentBounds().right, 400);
    list->remote(RemoteKey::left);
    phone.wait(400ms);
    EXPECT_EQ(carousel.view->x(), 20);
}

TEST_F(ScrollingOnTv, TheRemoteMovesTheFocusOverLinesAndTiles)
{
    makeView({.columns = 2});
    list->insertItem({.height = 400, .isCategory = true});
    addRows(2);
    const ScrollItem& carousel = addCarousel("films", 6);
    addRows(0);

    list->navigate(FocusAction::start);
    for (const RemoteKey key : {RemoteKey::right, RemoteKey::ok, RemoteKey::down, RemoteKey::right, RemoteKey::ok}) {
        list->remote(key);
        phone.wait(400ms);
    }
    // The two numbers mean different things: item 3 of the list, then tile 3 of the carousel. The
    // start passes over the header to item 2, so right leads to item 3.
    EXPECT_THAT(taps, ElementsAre(3, 3));
    EXPECT_EQ(list->getItemAt(3)->view->xScale(), 1);
    EXPECT_DOUBLE_EQ(carousel.items[2]->view->xScale(), 1.1);
    const Point focused = carousel.items[2]->view->contentBounds().center();
    EXPECT_NEAR(focused.x, 200, 0.001);
    // The middle of the carousel is 400 + 100 + 50 = 550 pixels down, so the list stands at -249
    // to bring it to 301, half of 602.
    EXPECT_NEAR(focused.y, 301, 0.001);
}

} // namespace
} // namespace ui_framework
