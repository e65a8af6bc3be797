/*
 * Checks where containers and bars put their children, by comparing positions with sums worked out
 * by hand. Stack panels, dock groups, frames and navbars are built on the scene and their
 * children's centres or edges are read back directly, without any waiting. The navbar and status
 * bar tests also cover settings made on the toolkit before a bar is created, which the next bar
 * then picks up. Only the hit test needs a simulated finger.
 */
#include "platform/display/system_ui.h"
#include "toolkit_test.h"
#include "ui_framework/ui/frame.h"
#include "ui_framework/ui/navbar.h"
#include "ui_framework/ui/stack_panel.h"
#include "ui_framework/ui/statusbar.h"

namespace ui_framework {
namespace {

using namespace platform;

// The box is created as a child of the stack and only then inserted, which is what gives it its
// place. Coordinates read from it are those of its centre.
Rect& stackBox(StackPanel& stack, double size, StackSlot slot = {})
{
    return stack.insert(stack.add<Rect>({.width = size, .height = size}), std::move(slot));
}

using StackPanelTest = ToolkitTest;

TEST_F(StackPanelTest, AVerticalOneSpacesBeforeEveryChild)
{
    auto& stack = ui.newStackPanel(scene, {.width = 200, .spacing = 12});
    // The spacing comes before the first child too: 12 + 40 / 2 = 32. The next box starts at 52 +
    // 12 = 64, so its centre is at 74, and a slot's own spacing of 0 puts the third directly
    // below, at 84 + 10 = 94.
    EXPECT_EQ(stackBox(stack, 40).y(), 32);
    EXPECT_EQ(stackBox(stack, 20).y(), 74);
    EXPECT_EQ(stackBox(stack, 20, {.spacing = 0}).y(), 94);

    const Rect& docked = stackBox(stack, 20, {.padding = {.right = 5, .top = 8}, .dock = {.right = true}});
    // The previous box ends at 104, so 104 + 12 spacing + 8 padding + 10 half height = 134. Docked
    // right in a width of 200, the centre lies at 100 - 5 - 10 = 85.
    EXPECT_EQ(docked.y(), 134);
    EXPECT_EQ(docked.x(), 85);
}

TEST_F(StackPanelTest, AHorizontalOneSpacesAfterEveryChildInBothDirections)
{
    for (const auto& [direction, sign] : {std::pair{StackDirection::right, 1}, {StackDirection::left, -1}}) {
        auto& stack = ui.newStackPanel(
            scene, {.orientation = StackOrientation::horizontal, .direction = direction, .spacing = 8});
        EXPECT_EQ(stackBox(stack, 30).x(), sign * 15);
        // Here nothing precedes the first box, so its centre is at 15. The second follows at 30 +
        // 8 + 25 = 63, mirrored to negative values when the stack runs left.
        EXPECT_EQ(stackBox(stack, 50).x(), sign * 63);
    }
}

TEST_F(StackPanelTest, FindsAndClearsByTagAndClosesTheGap)
{
    auto& stack = ui.newStackPanel(scene, {});
    stackBox(stack, 10, {.tag = "error"});
    const Rect& kept = stackBox(stack, 20);
    const Rect& later = stackBox(stack, 30, {.tag = "error"});
    // Of two children with the same tag the later one is found. Indexes count from one, so 2 is
    // the middle box and 0 finds nothing.
    EXPECT_EQ(stack.getIteByTag("error"), &later);
    EXPECT_EQ(stack.getIteByIndex(2), &kept);
    EXPECT_EQ(stack.getIteByIndex(0), nullptr);

    // Removes both tagged boxes, so the reference to the later one must not be used any more. The
    // kept box moves up to the start, where half its height of 20 gives 10.
    stack.clear("error");
    EXPECT_EQ(stack.children().size(), 1U);
    EXPECT_EQ(kept.y(), 10);

    stack.clear();
    EXPECT_EQ(stackBox(stack, 40).y(), 20);
}

using DockingTest = ToolkitTest;

TEST_F(DockingTest, AGroupDocksAgainstTheSizeItFirstHad)
{
    auto& group = scene.add<DockGroup>();
    group.insert(scene.add<Rect>({.width = 200, .height = 100}));
    auto& child = scene.add<Rect>({.width = 400, .height = 20});
    group.insert(child, {.left = true, .right = true, .bottom = true}, {.left = 4, .bottom = 6});
    // The first box fixes the area at 200 by 100, and the wider child does not stretch it. Left
    // wins over right: -100 + 4 + 200 = 104. From the bottom, 50 - 6 - 10 = 34.
    EXPECT_EQ(child.x(), 104);
    EXPECT_EQ(child.y(), 34);
}

using FrameTest = ToolkitTest;

TEST_F(FrameTest, IsPlacedInDesignUnitsButSizedInPixels)
{
    const Frame& frame = ui.newFrame(scene, {.x = 10, .height = 100});
    EXPECT_EQ(frame.x(), px(10));
    EXPECT_EQ(frame.background().height(), 100);
    // No width was given, so the background takes the stage's width less px(32).
    EXPECT_EQ(frame.background().width(), stage.width() - px(32));
}

using NavbarTest = ToolkitTest;

TEST_F(NavbarTest, ABareOneHasOnlyItsBarAndShadow)
{
    auto& bar = ui.newNavbar(scene, {});
    bar.setTitle("Menu");
    EXPECT_EQ(bar.barHeight(), px(56));
    EXPECT_EQ(bar.height(), px(56) + px(4));
    // Without a title in its options the bar creates none, and setTitle() neither adds one nor
    // fails.
    EXPECT_FALSE(bar.title());
    // Right buttons need a buttons section in the options; without it the call throws instead of
    // making one.
    EXPECT_THROW(bar.addToRightButtons({}), std::logic_error);
}

TEST_F(NavbarTest, TakesTheAppsStyleAndPutsTheTitleAfterTheBackButton)
{
    // The style has to be set before the bar is created, because the bar under test is given no
    // colours or font of its own.
    ui.navbar.setStyle({.font = ui.fonts.semi_bold,
                        .textColor = ui.colors.orange,
                        .buttonColor = ui.colors.pink,
                        .fillColor = transparent});
    auto& bar = ui.newNavbar(scene, {.title = "Koszyk", .buttons = NavbarButtons{.left = ButtonOptions{}}});

    EXPECT_EQ(bar.title()->font(), "Quicksand-SemiBold");
    EXPECT_EQ(bar.title()->color(), ui.colors.orange);
    EXPECT_EQ(bar.leftButton()->icon()->color(), ui.colors.pink);
    EXPECT_NEAR(bar.leftButton()->icon()->contentBounds().left, -stage.width() / 2 + px(20), 0.01);
    EXPECT_NEAR(bar.title()->contentBounds().left, bar.leftButton()->contentBounds().right + px(8), 0.01);
    EXPECT_NEAR(bar.title()->width(), stage.width() - bar.leftButton()->width() - px(4), 0.01);
}

TEST_F(NavbarTest, RightButtonsGrowFromTheEdgeAndCloseUp)
{
    const auto icon = [](const char* tag) {
        return ButtonOptions{.config = {.style = ButtonStyle::icon, .width = 100, .tag = tag}};
    };
    auto& bar = ui.newNavbar(scene, {.buttons = NavbarButtons{.right = {icon("first"), icon("second")}}});
    const Button& third = bar.addToRightButtons(icon("third"));
    // Buttons are laid leftwards from px(4) inside the right edge. With three of width 100 the
    // centres are 50, 150 and 250 further in.
    EXPECT_EQ(third.x(), -px(4) - 250);

    bar.removeFromRightButtons("second");
    // An empty tag matches none of the buttons left, so only "second" is gone and the third moves
    // one width closer to the edge.
    bar.removeFromRightButtons("");
    EXPECT_EQ(third.x(), -px(4) - 150);
}

TEST_F(NavbarTest, StopsTouchesOnlyWhenHitTestable)
{
    int taps = 0;
    ui.newButton(scene, {.config = {.x = 200, .y = 400, .touchCallback = [&] { ++taps; }}});
    // Both rounds expect one tap, for different reasons: the first bar lets the tap through to the
    // button, the second lies on top and stops it.
    for (const bool isHitTestable : {false, true}) {
        ui.newNavbar(scene, {.fillColor = transparent, .isHitTestable = isHitTestable}).setPosition(200, 400);
        phone.tapAt({200, 400});
        EXPECT_EQ(taps, 1);
    }
}

using StatusbarTest = ToolkitTest;

TEST_F(StatusbarTest, TouchesTheSystemsBarOnlyWhenTheModeChanges)
{
    const SystemUi& system = testPlatform.systemUi();
    ui.statusbar.setMode(StatusbarMode::dark);
    // Setting the mode only stores it; the system's bar changes when the next strip is created.
    EXPECT_EQ(system.statusBarStyle(), StatusBarStyle::standard);

    const Statusbar& strip = ui.newStatusbar(scene, {});
    EXPECT_EQ(system.statusBarStyle(), StatusBarStyle::darkContent);
    EXPECT_EQ(strip.contentBounds(), (Bounds{0, 0, stage.width(), system.statusBarHeight()}));

    ui.statusbar.isVisible(false);
    ui.newStatusbar(scene, {});
    EXPECT_EQ(system.statusBarStyle(), StatusBarStyle::hidden);

    // A mode given in the strip's own options brings the bar back, even though it was switched to
    // invisible before.
    ui.newStatusbar(scene, {.mode = StatusbarMode::lite});
    EXPECT_EQ(system.statusBarStyle(), StatusBarStyle::lightContent);
}

} // namespace
} // namespace ui_framework
