/*
 * Exercises grid panels, tab menus and side menus by placing objects, tapping entries and sending
 * remote keys. The grid tests rest on one shared grid whose cell borders are worked out by hand.
 * The tab and side menu helpers build a menu with fixed entries and record its events in a member
 * list, so a test compares the whole history. Tab menus are tried on several devices because the
 * look decides which taps are reported and in which coordinates.
 */
#include "platform/services/system_info.h"
#include "toolkit_test.h"
#include "ui_framework/ui/grid_panel.h"
#include "ui_framework/ui/side_menu.h"
#include "ui_framework/ui/stack_panel.h"
#include "ui_framework/ui/tab_menu.h"

namespace ui_framework {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

class GridPanelTest : public ToolkitTest {
protected:
    // The box first belongs to the scene; inserting it is what moves it under a cell or under the
    // grid's bottom layer.
    Rect& place(const GridSlot& slot)
    {
        auto& box = scene.add<Rect>({.width = 10, .height = 10});
        grid.insert(box, slot);
        return box;
    }

    // Of the 400 width, 100 is fixed and half, 200, is a percentage, which leaves 50 for each of
    // the two shares. The first row is 33% of 301, or 99.33, cut to 99, and the second gets the
    // remaining 202.
    GridPanel& grid =
        ui.newGridPanel(scene, {.columns = {100, GridSize::percent(50), GridSize::share(), GridSize::share()},
                                .rows = {GridSize::percent(33), GridSize::share()},
                                .width = 400,
                                .height = 301,
                                .x = 500,
                                .y = 500});
};

TEST_F(GridPanelTest, TilesItselfWithPixelsPercentagesAndShares)
{
    // An empty address means the first column and row. Areas are relative to the grid's centre, so
    // the cell runs from -150.5 down to -150.5 + 99 = -51.5.
    EXPECT_EQ(grid.get({}).area(), (Bounds{-200, -150.5, -100, -51.5}));
    EXPECT_EQ(grid.get({.column = 2}).x(), 0);
    EXPECT_EQ(grid.get({.column = 3}).x(), 125);
    EXPECT_EQ(grid.get({.row = 2, .column = 4}).area(), (Bounds{150, -51.5, 200, 150.5}));
}

TEST_F(GridPanelTest, DocksObjectsInTheirCellsAndClearsThem)
{
    // Held through Ref, which turns false once its object is destroyed; a plain reference could
    // not be asked after clear().
    const Ref docked = place({.grid = {.row = 2}, .dock = {.left = true}, .padding = {.left = 3}});
    const Ref kept = place({.cellId = "3_1", .dontDestroy = true});
    const Ref loose = place({});
    // Cell keys are column first, then row, so row 2 with no column is "1_2".
    EXPECT_EQ(docked->parent(), grid.cells().at("1_2"));
    // The grid's centre is at 500 and its left edge at 300; the padding adds 3.
    EXPECT_EQ(docked->contentBounds().left, 303);
    EXPECT_EQ(loose->parent(), &grid.bottom());

    grid.clear(CellAddress{.column = 9});
    EXPECT_TRUE(docked);
    grid.clear();
    // Only the docked box is destroyed: one is marked to be kept, and the loose one is in no cell.
    EXPECT_TRUE(!docked && kept && loose);
    EXPECT_TRUE(grid.setBackgroundColor({1, 0, 0}));
    EXPECT_EQ(phone.colorAt({350, 600}), (Color{1, 0, 0}));
}

TEST_F(GridPanelTest, HearsTapsOnAnUnseenCellAndRefusesMissingOnes)
{
    int taps = 0;
    grid.setTouchListener([&](const TapEvent&) { ++taps; }, "2_1");
    // Cell "2_1" covers 400 to 600 across and 349.5 to 448.5 down, so this tap hits it and the
    // next falls in the row below.
    phone.tapAt({500, 400});
    phone.tapAt({500, 600});
    EXPECT_EQ(taps, 1);

    // A row without a column is refused here, although inserting reads the same gap as column one.
    EXPECT_FALSE(grid.setBackgroundColor(black, CellAddress{.row = 1}));
    EXPECT_EQ(grid.getCell({.row = 3}), nullptr);
    EXPECT_THAT([&] { place({.grid = {.column = 5}}); },
                ThrowsMessage<std::exception>(StrEq("This cell is not defined 5_1")));
    // get() throws for a missing cell, where getCell() returns null.
    EXPECT_THAT([&] { std::ignore = grid.get({.row = 3}); },
                ThrowsMessage<std::exception>(StrEq("this cell does not exist. check your grid")));
}

// A toolkit with a four-entry tab menu already on its scene. The menu's callback holds a pointer
// to this object and writes to its event list, so the object must stay in place while the menu can
// be touched.
struct Tabs : TestToolkit {
    explicit Tabs(DeviceKind kind, TabMenuOptions options = {}) : TestToolkit(kind), menu(make(std::move(options))) {}

    TabMenu& make(TabMenuOptions options)
    {
        options.x = stage.centerX();
        for (const std::string name : {"one", "two", "three", "four"})
            options.tabs.push_back({{.config = {.tag = name}, .label = {.text = name}, .icon = {.text = "F"}}, "O"});
        options.touchCallback = [this](const TabEvent& event) { events.push_back(event); };
        return ui.newTabMenu(scene, std::move(options));
    }

    // Takes positions counted from one, as the menu's own active index is, and shifts them for the
    // vector.
    Text& icon(int index) const { return *menu.tabs()[index - 1].button.icon(); }

    // Must stay declared before the menu: members are initialised in this order, and building the
    // menu hands out a callback that writes to this list.
    std::vector<TabEvent> events;
    TabMenu& menu;
};

TEST(TabMenuTest, AndroidDimsTheOthersAndReportsEveryTouch)
{
    Tabs tabs{DeviceKind::android, {.active_tab_index = 2, .width = 800, .tabs_width = 800}};
    EXPECT_EQ(tabs.icon(2).alpha(), 1);
    tabs.phone.tap("three");
    tabs.phone.tap("three");
    // There is no fifth tab, so the call changes nothing and the third stays lit.
    tabs.menu.setActiveTab(5);
    ASSERT_EQ(tabs.events.size(), 2);
    // Four tabs share 800, 200 each, so the third one's centre is 100 right of the menu's middle.
    EXPECT_THAT(tabs.events[0], testing::FieldsAre("three", 3, 100));
    EXPECT_EQ(tabs.icon(2).alpha(), 0.6);
    EXPECT_EQ(tabs.icon(3).alpha(), 1);
}

TEST(TabMenuTest, IosSwapsGlyphsAndFillsTheSafeArea)
{
    Tabs tabs{DeviceKind::iphone};
    tabs.phone.tap("one");
    // The first tab is active from the start, and in this look tapping the active one reports
    // nothing, unlike on Android.
    EXPECT_THAT(tabs.events, IsEmpty());
    tabs.phone.tap("two");
    EXPECT_EQ(tabs.events.size(), 1);
    // The active tab shows its first glyph, "F", and the one just left shows its second, "O".
    EXPECT_EQ(tabs.icon(1).text() + tabs.icon(2).text(), "OF");
    EXPECT_EQ(tabs.icon(1).color(), tabs.ui.colors.blackLite);
    EXPECT_EQ(tabs.icon(2).color(), tabs.ui.config.primaryColor);

    const double inset = tabs.ui.platform.info.safeAreaInsets.bottom;
    EXPECT_EQ(tabs.menu.height(), tabs.px(46) + inset);
    EXPECT_EQ(tabs.menu.contentBounds().bottom, tabs.stage.height());
}

TEST(TabMenuTest, IosInLandscapeGathersItsTabsInTheMiddle)
{
    Tabs tabs{DeviceKind::tv, {.look = Look::ios}};
    tabs.phone.tap("four");
    // Four evenly spaced tabs put the last one and a half steps from the middle, so px(120) means
    // a step of px(80), however wide the menu is.
    EXPECT_THAT(tabs.events, ElementsAre(testing::FieldsAre("four", 4, tabs.px(120))));
    EXPECT_EQ(tabs.menu.width(), tabs.stage.width());
}

TEST(TabMenuTest, LandscapeStripWaitsForItsOwner)
{
    Tabs tabs{DeviceKind::tv};
    for (const char* name : {"one", "two", "three"})
        tabs.phone.tap(name);
    // The first is active already, the second is accepted, and the third is ignored because the
    // owner has not yet reported the transition as complete.
    EXPECT_EQ(tabs.menu.active_tab_index(), 2);
    tabs.menu.transition_is_complete = true;
    tabs.phone.tap("four");
    ASSERT_EQ(tabs.events.size(), 2);
    // Here the event's x counts from the stage's edge, so the menu's centre is added to the tab's
    // own offset.
    EXPECT_EQ(tabs.events[1].x, tabs.menu.tabs()[3].x + tabs.stage.centerX());
}

TEST(TabMenuTest, SettingsReachLaterMenusOfTheirLook)
{
    Tabs tabs{DeviceKind::android};
    EXPECT_THROW(tabs.ui.setTabMenuSettings({.look = Look::tv}), std::invalid_argument);
    tabs.ui.setTabMenuSettings({.look = Look::ios, .height = 300, .tab = {.button = {.icon = {.fontSize = 20}}}});
    const TabMenu& later = tabs.make({.look = Look::ios});
    EXPECT_EQ(later.getParams().height, 300);
    EXPECT_EQ(later.tabs()[0].button.icon()->fontSize(), 20);
    // A menu in the default look, made after the change, still has its usual height.
    EXPECT_EQ(tabs.make({}).getParams().height, tabs.px(48));
}

// Side menus with three entries on a TV, whose choices are logged in order together with the last
// direction. Each event overwrites the direction, so it has to be read straight after the key that
// matters.
class SideMenuTest : public ToolkitTest {
protected:
    SideMenuTest() : ToolkitTest(DeviceKind::tv) {}

    SideMenu& make(SideMenuConfig config, std::optional<Look> look = {})
    {
        return ui.newSideMenu(scene, {.look = look,
                                      .config = config,
                                      .items = {"one", "two", "three"},
                                      .touchCallback = [this](const SideMenuEvent& event) {
                                          chosen.push_back(event.index);
                                          direction = event.direction;
                                      }});
    }

    std::vector<int> chosen;
    std::optional<SideMenuDirection> direction;
};

TEST_F(SideMenuTest, MarkingChoosesAndBringsTheEntryToTheTop)
{
    SideMenu& menu = make({.activeTab = 3});
    // The third entry is at the top when the column has moved up by two entry heights.
    EXPECT_EQ(menu.buttons()->y(), px(160) - 2 * menu.items()[2]->height());
    EXPECT_EQ(menu.items()[2]->label()->xScale(), 1.2);
    EXPECT_EQ(menu.items()[0]->label()->alpha(), 0.8);
    for (const char* key : {"down", "up", "up", "up", "left"})
        menu.remote(key);
    // The first 3 comes from creating the menu. Down at the last entry reports 3 again, up gives 2
    // and 1, a further up repeats 1, and left adds nothing.
    EXPECT_THAT(chosen, ElementsAre(3, 3, 2, 1, 1));
    menu.remote("back");
    EXPECT_EQ(direction, SideMenuDirection::back);
}

TEST_F(SideMenuTest, ATapChoosesWithoutMarking)
{
    SideMenu& menu = make({.activeTab = 9, .dontMove = true});
    phone.tap("three");
    menu.remote("down");
    // Tab 9 does not exist, so the menu starts on 1. The tap reports 3 but leaves the mark on 1,
    // which is why down then gives 2.
    EXPECT_THAT(chosen, ElementsAre(1, 3, 2));
    EXPECT_EQ(menu.buttons()->y(), px(160));
}

TEST_F(SideMenuTest, PhoneLooksDrawNothing)
{
    SideMenu& menu = make({}, Look::ios);
    menu.remote("down");
    EXPECT_THAT(menu.children(), IsEmpty());
    EXPECT_THAT(chosen, IsEmpty());
}

} // namespace
} // namespace ui_framework
