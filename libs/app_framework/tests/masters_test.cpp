/*
 * Tests three ready-made page frames, the tab bar, the side menu and the asset page, inside one
 * scene on a phone, an iPhone and a TV. The fragments they show print their name on the screen and
 * note what they are told, so a test can check both. Keys pass from the phone through the scene to
 * onKey, which a test binds to the frame it examines. Frames are often rebuilt in the same scene,
 * as the menus remember their last choice between builds.
 */
#include <utility>

#include "app_framework/engine/scene_container.h"
#include "app_framework/masters/master_side.h"
#include "app_framework/masters/master_tab.h"
#include "app_framework/templates/asset_page.h"
#include "framework_test.h"
#include "ui_framework/ui/tab_menu.h"

namespace app_framework {
namespace {

using namespace platform;
using Events = std::vector<std::string>;
using KeyHandler = std::function<void(const std::string&)>;

// Passes keys on to a handler held by reference, so the fixture can change the handler while the
// scene stays. It must be set before a key arrives, as calling an empty std::function throws.
class RemoteScene : public Controller {
public:
    RemoteScene(ModuleContainer& container, const KeyHandler& onKey) : Controller(container), onKey_(onKey) {}
    void onHardwareButtonPressed(const std::string& key) override { onKey_(key); }

private:
    const KeyHandler& onKey_;
};

/// Shows "page NAME", and writes down what it is told.
class PageFragment : public Controller {
public:
    PageFragment(ModuleContainer& container, Events& events)
        : Controller(container), name_(container.moduleName), events_(events)
    {
        container.add<Text>({.text = "page " + name_, .x = 300, .y = 300});
        for (const std::string operation : {"setFocus", "removeFocus", "remote"}) {
            offer(operation, [this, operation](const std::any& key) {
                // "remote" brings the key along and is noted as "c up"; the focus operations bring
                // nothing and are noted by their own name, as "c setFocus".
                events_.push_back(name_ + " " + (key.has_value() ? std::any_cast<std::string>(key) : operation));
                return std::any{};
            });
        }
    }

    void onDestroy() override { events_.push_back(name_ + " destroy"); }

private:
    std::string name_;
    Events& events_;
};

class FrameTest : public FrameworkTest {
protected:
    // Switches on the three optional components; without that the factories return null instead of
    // a frame.
    explicit FrameTest(DeviceKind kind) : FrameworkTest(kind, {}, {true, true, true})
    {
        for (const std::string name : {"a", "b", "c"})
            app.mapFragment(name,
                            [this](auto& container) { return std::make_unique<PageFragment>(container, events); });
        app.mapScene("frame", [this](SceneContainer& container) {
            scene = container.sceneGroup;
            return std::make_unique<RemoteScene>(container, onKey);
        });
        app.goTo("frame", {.effect = Effect::none});
        phone.wait(50ms);
    }

    // The pause after each key lets slides and delayed swaps finish before the next one.
    void press(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys) {
            phone.key(key);
            phone.wait(500ms);
        }
    }

    // Replaces the previous bar, so a reference from an earlier call must not be used afterwards.
    // The destroy events of the old fragments are dropped.
    MasterTab& makeTabs(MasterTabConfig config = {})
    {
        scene->removeChildren();
        events.clear();
        return *app.newMasterTab(*scene, {.items = {{"one", "a"}, {"two", "b"}, {"three", "c"}}, .config = config});
    }

    // Empties the list as it returns it, so the next check starts from nothing.
    Events takeEvents() { return std::exchange(events, {}); }

    Ref<Group> scene;
    KeyHandler onKey;
    Events events;
};

// TEST_F needs a fixture that can be built without arguments, so the kind of device is given as a
// template argument.
template <DeviceKind kind>
struct FrameOn : FrameTest {
    FrameOn() : FrameTest(kind) {}
};

using AndroidTabs = FrameOn<DeviceKind::android>;
using IphoneTabs = FrameOn<DeviceKind::iphone>;
using LandscapeTabs = FrameOn<DeviceKind::tv>;

// Counts from 1 like active_tab_index: touch(master, 2) presses tabs()[1].
void touch(const MasterTab& master, int index)
{
    master.menu().tabs()[index - 1].button.press();
}

TEST_F(AndroidTabs, SwapsAfterAMomentAndDropsWhatComesMeanwhile)
{
    const MasterTab& master = makeTabs();
    EXPECT_EQ(master.menu().contentBounds().top, 0);
    EXPECT_EQ(master.contentGroup().y(), master.getUiHeight());

    touch(master, 2);
    // One more moment and the swap would happen. The press on the third tab falls into this wait
    // and is dropped, so "b" still comes.
    phone.wait(49ms);
    touch(master, 3);
    EXPECT_TRUE(phone.shows("page a") && !phone.shows("page b"));
    phone.wait(100ms);
    EXPECT_TRUE(phone.shows("page b"));
    EXPECT_THAT(events, ElementsAre("a destroy"));
    EXPECT_EQ(master.menu().active_tab_index(), 2);
}

TEST_F(AndroidTabs, OpensOnTheLastChoiceUnlessTold)
{
    makeTabs();
    phone.tap("two");
    // The new bar opens on tab 2, which was tapped in the bar before it; an explicit activeTab
    // overrides that memory.
    EXPECT_EQ(makeTabs().menu().active_tab_index(), 2);
    EXPECT_TRUE(phone.shows("page b"));
    makeTabs({.activeTab = 3});
    EXPECT_TRUE(phone.shows("page c"));
}

// The fragment for tab 2 exists from the press on, though it is not shown yet. Removing the bar
// must destroy it together with the one on show; their order is left open.
TEST_F(AndroidTabs, TakesAWaitingFragmentWithIt)
{
    MasterTab& master = makeTabs();
    touch(master, 2);
    master.remove();
    phone.wait(100ms);
    EXPECT_THAT(events, testing::UnorderedElementsAre("a destroy", "b destroy"));
}

TEST_F(AndroidTabs, RefusesIncompleteItems)
{
    EXPECT_THAT([&] { app.newMasterTab(*scene, {.items = {{.tabName = "one"}}}); },
                ThrowsMessage<std::exception>(HasSubstr("tabName and fragmentName are required")));
    EXPECT_THAT([&] { app.newMasterSide(*scene, {}); },
                ThrowsMessage<std::exception>(HasSubstr("buttonName and fragmentName are required")));
}

TEST_F(IphoneTabs, FragmentsLearnTheRoomAboveTheBarAndKeepTheirParams)
{
    const MasterTab& master = makeTabs({.y = 100, .height = 1000, .parentUiHeight = 100});
    // Looks the fragment up anew each time, because a swap replaces it.
    const auto params = [&] { return *master.contentGroup().shown()->findParams<std::shared_ptr<TabParams>>(); };
    // The bar sits at the lower end of the given area: 100 + 1000 = 1100. The content fills the
    // room from 100 down to the bar's top.
    EXPECT_EQ(master.menu().contentBounds().bottom, 1100);
    EXPECT_EQ(master.menu().contentBounds().top, 100 + params()->contentHeight);
    EXPECT_EQ(params()->parentUiHeight, 100);

    // The params are shared with the tab and not owned by the fragment, so the 7 is still there
    // after going to tab 2 and back, although the fragment was destroyed in between.
    params()->values = 7;
    for (const int index : {2, 1}) {
        touch(master, index);
        phone.wait(60ms);
    }
    EXPECT_EQ(std::any_cast<int>(params()->values), 7);
}

TEST_F(LandscapeTabs, TheUnderlineFollowsOneChoiceAfterAnother)
{
    const MasterTab& master = makeTabs();
    for (const char* name : {"two", "three"}) {
        phone.tap(name);
        phone.wait(500ms);
    }
    EXPECT_TRUE(phone.shows("page c"));
    EXPECT_EQ(master.menu().under()->x(), master.menu().tabs()[2].x);
}

TEST_F(FrameworkTest, ComponentsThatAreOffOnlyWarn)
{
    // The switch is looked at before the items: the same empty config that throws when the
    // component is on gives null here.
    EXPECT_EQ(app.newMasterTab(device.stage().root(), {}), nullptr);
    EXPECT_EQ(app.newMasterSide(device.stage().root(), {}), nullptr);
    EXPECT_FALSE(app.templateAssetPage);
    EXPECT_THAT(log(), Contains(HasSubstr("masterSide component is not enabled")));

    ui_framework::Ui unready{device.platform()};
    const auto start = [&] { Framework{unready, print, {.enable = {.masterTab = true}}}; };
    EXPECT_THAT(start, ThrowsMessage<std::exception>(HasSubstr("Please init ui framework first!")));
}

class SideMasterTest : public FrameOn<DeviceKind::tv> {
protected:
    MasterSide& make(const std::string& tag = "default")
    {
        scene->removeChildren();
        events.clear();
        MasterSide* master =
            app.newMasterSide(*scene, {.items = {{"one", "a"}, {"two", "b"}, {"three", "c"}}, .tag = tag});
        // The handler keeps a bare pointer to the menu, so each rebuild has to bind it again
        // before the next key.
        onKey = std::bind_front(&MasterSide::remote, master);
        phone.wait(1ms);
        return *master;
    }

    // Where the menu rests when it is tucked away; open, it stands at 0.
    static constexpr double closedX = -250;
};

TEST_F(SideMasterTest, KeysGoToTheMenuOrToTheFragment)
{
    const MasterSide& master = make();
    EXPECT_TRUE(phone.shows("page a"));
    // Each "down" swaps the page at once, which destroys "a" and then "b". Center and right hand
    // the keys over to "c", which then gets "up", and "enter" under the name "ok".
    press({"down", "down", "center", "right", "up", "enter"});
    EXPECT_THAT(takeEvents(), ElementsAre("a destroy", "b destroy", "c setFocus", "c up", "c ok"));
    EXPECT_EQ(master.x(), closedX);

    // Opens the menu again and takes the focus from "c". The "back" that follows closes it, so
    // "left" goes to the fragment.
    press({"`"});
    EXPECT_EQ(master.x(), 0);
    press({"back", "left"});
    EXPECT_THAT(takeEvents(), ElementsAre("c removeFocus", "c left"));
    EXPECT_EQ(master.x(), closedX);
}

TEST_F(SideMasterTest, IsRebuiltWhereItsTagWasLeft)
{
    make();
    phone.tap("three");
    phone.wait(10ms);
    // Up moves from "c" to "b", and right closes the menu. The next build with the same tag starts
    // just so.
    press({"up", "right"});

    EXPECT_EQ(make().x(), closedX);
    EXPECT_TRUE(phone.shows("page b"));
    EXPECT_THAT(events, IsEmpty());
    // The rebuilt page appears at once, but it is told of its focus only after a delay.
    phone.wait(500ms);
    EXPECT_THAT(events, ElementsAre("b setFocus"));

    // Another tag has a memory of its own, so it starts open on the first page.
    EXPECT_EQ(make("other").x(), 0);
    EXPECT_TRUE(phone.shows("page a"));
}

class AssetPageTest : public FrameOn<DeviceKind::tv> {
protected:
    AssetPageTest()
    {
        onKey = std::bind_front(&AssetPage::remote, &page);
        page.setTitle("Rejs");
        page.addButton("play", "play");
        page.addButton("trailer", "trailer");
        page.addListCategory("Podobne");
        page.addList({{"first"}, {"second"}}, {}, "similar");
        // An empty list takes no focus: going down from "similar" leads straight to "new".
        page.addList({}, {}, "empty");
        page.addList({{"third"}}, {.renderCustomTile = true}, "new");
        phone.wait(200ms);
    }

    std::function<void()> onItemChosen = [] {};
    AssetPage& page = app.templateAssetPage->create(
        *scene,
        {.buttonTouchCallback = [this](const AssetButtonEvent& event) { events.push_back(event.tag); },
         .itemTouchCallback =
             [this](const ui_framework::RowTouchEvent& event) {
                 // The title is copied before onItemChosen runs, because in one test that call
                 // clears the page this tile belongs to.
                 events.push_back(event.item->dataAs<AssetItem>()->title);
                 onItemChosen();
             },
         .renderCustomTile = [](Group& place, const AssetItem& item,
                                const auto&) { place.add<Text>({.text = "custom " + item.title}); }},
        {});
};

TEST_F(AssetPageTest, PressesTheButtonUnderTheFocusOrTheFinger)
{
    // Focus stops at the ends and does not wrap: two rights stay on "trailer", two lefts on
    // "play". The center after "down" and the tap on a tile add no event.
    press({"right", "right", "center", "left", "left", "center", "down", "center"});
    phone.tap("trailer");
    phone.tap("first");
    EXPECT_THAT(events, ElementsAre("trailer", "play", "trailer"));
}

// The page rests at 120 on the buttons, at 0 after one "down" and at -120 on the lists. Coming
// back up to "similar" starts at "first" again, though "second" was the last tile chosen there.
TEST_F(AssetPageTest, GlidesThroughItsRowsAndEveryCarousel)
{
    EXPECT_EQ(page.page().y(), 120);
    press({"down"});
    EXPECT_EQ(page.page().y(), 0);
    EXPECT_EQ(page.imageGroup().y(), 90);

    press({"down", "right", "center", "down", "center"});
    EXPECT_TRUE(phone.shows("custom third"));
    press({"up", "center"});
    EXPECT_THAT(events, ElementsAre("second", "third", "first"));
    EXPECT_EQ(page.page().y(), -120);

    press({"up", "up"});
    EXPECT_EQ(page.page().y(), 120);
    EXPECT_EQ(page.imageGroup().y(), 0);
}

TEST_F(AssetPageTest, ClearingLeavesAPageThatStillMoves)
{
    page.addProgressbar();
    page.clear();
    // The bar was cleared away just before, so this call has nothing to draw on and must pass
    // without effect.
    page.setProgressbar(0.5);
    press({"center", "right", "down", "down", "center"});
    EXPECT_FALSE(phone.shows("Rejs") || phone.shows("play") || phone.shows("first"));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(page.page().y(), -120);
}

TEST_F(AssetPageTest, RefilledItStartsFromItsFirstTile)
{
    // Used from outside and also from within the tile's own callback, so the page has to bear
    // being cleared while it reports a choice.
    const auto refill = [this] {
        page.clear();
        page.addList({{"fourth"}, {"fifth"}}, {}, "similar");
        page.setActiveItem(AssetPage::FocusRow::buttons);
    };
    // Leaves the focus on the last list, which the refill takes away. After that two downs and a
    // right choose "fifth"; the refill this sets off forgets the position, so the next choice is
    // "fourth".
    press({"down", "down", "down"});
    refill();
    onItemChosen = refill;
    press({"down", "down", "right", "center"});
    press({"down", "down", "center"});
    EXPECT_THAT(events, ElementsAre("fifth", "fourth"));
}

TEST_F(AssetPageTest, ShowsALoaderUntilToldAndARemoteBackgroundOnceItArrives)
{
    const std::size_t parts = page.children().size();
    page.showLoader();
    EXPECT_THAT(page.children(), testing::SizeIs(parts + 1));
    page.hideLoader();

    const Color red{1, 0, 0};
    // Has to be in place before setBackground asks for the picture.
    device.http().answer("GET", "still.png", pngBytes(4, 4, red));
    page.setBackground({.source = "https://cdn.test/still.png", .id = "still", .isRemote = true});
    phone.wait(2s);
    EXPECT_THAT(page.children(), testing::SizeIs(parts));
    // The 4 by 4 picture is stretched over the page, so points near two opposite corners show its
    // colour.
    EXPECT_EQ(phone.colorAt({2, 2}), red);
    EXPECT_EQ(phone.colorAt({1917, 1077}), red);
}

TEST_F(AssetPageTest, StartsWhereTheRunsStyleSaysAndThenFollowsItsOwn)
{
    app.templateAssetPage->setStyle({.y_positions = std::array{50.0, 0.0, -50.0}});
    // Starts at 50 from the style set for the run, not at its own 70. The first move then uses its
    // own second position, 10.
    AssetPage& other = app.templateAssetPage->create(*scene, {}, {.y_positions = std::array{70.0, 10.0, -70.0}});
    EXPECT_EQ(other.page().y(), 50);
    // Called directly, as onKey is still bound to the fixture's page.
    other.remote("down");
    phone.wait(250ms);
    EXPECT_EQ(other.page().y(), 10);
}

} // namespace
} // namespace app_framework
