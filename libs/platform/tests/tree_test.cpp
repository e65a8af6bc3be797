/*
 * Checks the tree of display objects: geometry, order of children, removal and the transitions
 * that change properties over time. Time moves only when a test advances the phone, so a
 * transition can be stopped at an exact fraction of its course. Listeners log through note, and an
 * empty log often matters as much as a full one, because removed objects and cancelled transitions
 * must stay silent. Several tests also ask whether the loop has anything due, which shows that no
 * work was left behind.
 */
#include "stage_fixture.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Tree = StageFixture;
using Transitions = StageFixture;

TEST_F(Tree, AnchorScaleAndRotationActAboutThePosition)
{
    Rect& rect = root.add<Rect>({.x = 100, .y = 100, .width = 40, .height = 20});
    // The anchor starts in the centre, so the box is 100 ± 20 by 100 ± 10. With the anchor at the
    // top left, the doubled width grows to the right only.
    EXPECT_EQ(rect.contentBounds(), (Bounds{80, 90, 120, 110}));
    rect.setAnchor(0, 0);
    rect.setScale(2, 1);
    EXPECT_EQ(rect.contentBounds(), (Bounds{100, 100, 180, 120}));
    rect.setRotation(90);
    // The 80 by 20 box turns clockwise about its top left corner: its height now reaches left to
    // 100 - 20, its width down to 100 + 80.
    EXPECT_NEAR(rect.contentBounds().left, 80, 1e-9);
    EXPECT_NEAR(rect.contentBounds().bottom, 180, 1e-9);
    EXPECT_NEAR(rect.contentToLocal(rect.localToContent({3, 4})).y, 4, 1e-9);
}

TEST_F(Tree, AGroupMeasuresItsDescendantsAtOnce)
{
    Group& outer = root.add<Group>();
    Group& inner = outer.add<Group>();
    // An empty group has no extent, so its far position does not widen the parent.
    outer.add<Group>().setX(-900);
    EXPECT_EQ(outer.width(), 0);

    Rect& rect = square(inner);
    EXPECT_EQ(outer.width(), 200);
    rect.setStrokeWidth(10);
    // The stroke is centred on the edge and adds 5 on each side.
    EXPECT_EQ(outer.width(), 210);
    Rect& hidden = square(inner, 1000, 500);
    hidden.setVisible(false);
    // Hidden objects count too: from 395 to 1100 is 705.
    EXPECT_EQ(outer.width(), 705);
    root.insert(hidden);
    EXPECT_EQ(outer.width(), 210);

    Container& window = outer.add<Container>({.x = 500, .y = 500, .width = 50, .height = 400});
    square(window, 5000, 5000);
    rect.remove();
    // A container counts with its own size, so the square at 5000, which it clips, adds nothing.
    EXPECT_EQ(outer.contentBounds(), (Bounds{475, 300, 525, 700}));
}

TEST_F(Tree, InsertingReordersWithoutRemoving)
{
    Group& group = root.add<Group>();
    Rect& first = square(group);
    Rect& second = square(group);
    Rect& outsider = square(root, 7, 8);
    outsider.onRemoved(note("removed"));

    // Moves the square from the root to the group. Its own x and y stay as they were, and its
    // removal listener is not called.
    group.insertAt(1, outsider);
    EXPECT_THAT(group.children(), ElementsAre(&first, &outsider, &second));
    first.toFront();
    second.toBack();
    EXPECT_THAT(group.children(), ElementsAre(&second, &outsider, &first));
    EXPECT_EQ(outsider.x(), 7);
    EXPECT_TRUE(log.empty());
    // A group inside its own child would make the tree a cycle.
    EXPECT_THROW(group.add<Group>().insert(group), std::logic_error);
}

TEST_F(Tree, AnObjectMayRemoveItsGroupInItsOwnHandler)
{
    Group& group = root.add<Group>();
    Rect& rect = square(group);
    const Ref<Rect> ref = rect;
    group.onRemoved(note("group"));
    rect.onRemoved(note("rect"));
    phone.loop().after(10ms, rect.lifetime, note("timer"));
    // The handler goes on using the square after its removal, so the object has to outlive the
    // call. Later changes have no effect, a second removal reports nothing, and a child added to
    // the removed group is removed from the start.
    rect.onTouch([&](const TouchEvent&) {
        group.remove();
        group.remove();
        rect.remove();
        rect.setX(1);
        rect.animate({.x = 5, .onComplete = note("moved")});
        EXPECT_TRUE(square(group).isRemoved());
        return false;
    });

    driver.tapAt({500, 500});
    phone.advance(1s);
    EXPECT_THAT(log, ElementsAre("group", "rect"));
    // Once the handler has returned, nothing keeps the square alive.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(root.children().empty());
}

TEST_F(Tree, AConstructorThatThrowsLeavesNothingBehind)
{
    struct Broken : Group {
        explicit Broken(Placement placement) : Group(placement)
        {
            square(*this).animate({.x = 1});
            throw std::runtime_error("broken");
        }
    };
    EXPECT_THROW(root.add<Broken>(), std::runtime_error);
    EXPECT_TRUE(root.children().empty());
    // A transition left over from the half-built object would now run on a child that no longer
    // exists.
    phone.advance(1s);
}

TEST_F(Tree, ARelaunchTellsNoListenerAndLeavesTheLoopAsleep)
{
    Rect& rect = square(root);
    rect.onRemoved(note("removed"));
    // The long delay would keep the loop waiting if the relaunch did not drop it.
    rect.animate({.x = 0, .delay = 1h});
    phone.systemUi().setActivityIndicator(true);
    phone.relaunch();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(phone.loop().nextDue());
}

TEST_F(Transitions, TakeTheirStartValuesWhenTheDelayEnds)
{
    Rect& rect = square(root);
    rect.animate({.x = 100, .time = 1s, .delay = 100ms, .onComplete = note("done")});
    rect.setX(0);
    phone.advance(600ms);
    // The start value is read after the delay, when x is already 0, and 500 of 1000 ms give 50.
    // Reading it at the call would give 300.
    EXPECT_DOUBLE_EQ(rect.x(), 50);
    phone.advance(500ms);
    EXPECT_EQ(rect.x(), 100);
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_FALSE(phone.loop().nextDue());
}

TEST_F(Transitions, OfNoTimeLandByTheNextFrame)
{
    Rect& rect = square(root);
    rect.animate({.alpha = 0, .time = 0ms, .onComplete = note("done")});
    // Even with no time to run, completion is not reported from inside animate.
    EXPECT_TRUE(log.empty());
    phone.advance(17ms);
    EXPECT_EQ(rect.alpha(), 0);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Transitions, StayWhereTheyAreWhenCancelled)
{
    Rect& rect = square(root, 0, 0);
    const Handle handle = rect.animate({.x = 100, .time = 1s, .onComplete = note("x")});
    rect.animate({.y = 100, .time = 1s, .tag = "slide", .onComplete = note("y")});
    rect.animate({.alpha = 0, .delay = 1s, .tag = "slide"});
    phone.advance(500ms);
    handle.cancel();
    // Cancels by tag both the running move and the fade that is still in its delay. The shape
    // stays at the halfway point, and neither completes.
    stage.cancelTransitions("slide");
    phone.advance(2s);
    EXPECT_EQ(rect.boundsInParent().center(), (Point{50, 50}));
    EXPECT_EQ(rect.alpha(), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(Transitions, ALaterOneWinsThePropertyAndTheEarlierStillCompletes)
{
    Rect& rect = square(root, 0, 0);
    rect.animate({.x = 100, .y = 100, .time = 1s, .onComplete = note("earlier")});
    rect.animate({.x = -5, .time = 100ms, .onComplete = note("later")});
    phone.advance(1s);
    // The later one takes over x for good: the earlier one goes on with y for another 900 ms
    // without writing x again.
    EXPECT_EQ(rect.x(), -5);
    EXPECT_EQ(rect.y(), 100);
    EXPECT_THAT(log, ElementsAre("later", "earlier"));
}

} // namespace
} // namespace platform
