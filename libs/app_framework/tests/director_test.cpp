/*
 * Runs navigation, overlays, input locks and keys on a test device with three scenes and two
 * fragments. A Probe stands behind each of them and notes what it is told in one shared list,
 * which the tests compare together with positions, history and log. Time moves only through
 * device.advance, so a test can stop in the middle of a transition. To act at an exact moment, a
 * test stores a function in reactions under the event's text, and the Probe runs it right after
 * noting that event.
 */
#include "app_framework/engine/fragment_container.h"
#include "app_framework/engine/scene_container.h"
#include "framework_test.h"

namespace app_framework {
namespace {

using platform::DeviceKind;
using Events = std::vector<std::string>;

/// Writes down what the director asks of it, as "name event".
class Probe : public Controller {
public:
    // Events and reactions are held by reference, so a reaction added after the module was created
    // still takes effect.
    Probe(ModuleContainer& container, Events& events, const std::map<std::string, std::function<void()>>& reactions)
        : Controller(container), name_(container.moduleName), events_(events), reactions_(reactions)
    {
        // Lets answeringModule find out which module a function call is routed to.
        offer("name", [this](const std::any&) { return name_; });
    }

    void onCreate() override { note("create"); }
    void onShow() override { note("show"); }
    void onDestroy() override { note("destroy"); }
    void onAndroidBackButtonPressed() override { note("back"); }
    void onHardwareButtonPressed(const std::string& key) override { note(key); }
    void onTouchSafe() override { note("backdrop"); }
    void onSystemEvent(SystemEvent event) override { note(event == SystemEvent::resume ? "resume" : "system"); }

private:
    void note(const std::string& event)
    {
        // The event is listed before its reaction runs, so whatever the reaction causes comes
        // after it in the list.
        events_.push_back(name_ + " " + event);
        if (const auto reaction = reactions_.find(events_.back()); reaction != reactions_.end())
            reaction->second();
    }

    std::string name_;
    Events& events_;
    const std::map<std::string, std::function<void()>>& reactions_;
};

class DirectorTest : public FrameworkTest {
protected:
    explicit DirectorTest(DeviceKind kind = DeviceKind::android, std::string os = {}) : FrameworkTest(kind, os)
    {
        for (const std::string name : {"a", "b", "c"}) {
            app.mapScene(name, [this, name](SceneContainer& container) {
                // Replaced each time the scene is built, so the entry refers to the latest build
                // of that name.
                scenes[name] = container;
                auto& page = container.sceneGroup.add<platform::Rect>(
                    {.width = width, .height = height, .anchorX = 0, .anchorY = 0});
                // Counts the tap and returns true, as taps is above zero after the increment.
                page.onTap([this](const platform::TapEvent&) { return ++taps > 0; });
                return std::make_unique<Probe>(container, events, reactions);
            });
        }
        for (const std::string name : {"sheet", "popup"})
            app.mapFragment(name,
                            [this](auto& container) { return std::make_unique<Probe>(container, events, reactions); });
    }

    // Goes through the scenes without effects. The pause lets the director become ready again,
    // since a navigation straight after another is refused. Results of goTo are not checked, so a
    // blocked visit passes silently and the test has to look at the active scene. Events of the
    // visit itself are dropped.
    void visit(std::initializer_list<std::string> names)
    {
        for (const std::string& name : names) {
            app.goTo(name, {.effect = Effect::none});
            device.advance(40ms);
        }
        events.clear();
    }

    // Loading alone does not put a fragment among the overlays that the back key closes, hence the
    // second call. The "create" event is dropped.
    FragmentContainer& overlay(const std::string& name, FragmentOptions options = {})
    {
        auto& fragment = app.loadFragment(name, std::move(options));
        app.insertOverlay(fragment);
        events.clear();
        return fragment;
    }

    bool tapReachesScene()
    {
        const int before = taps;
        phone.tapAt({width / 2, height / 2});
        return taps > before;
    }

    // Without a tag the scene is asked, with one the fragment of that tag. An empty string means
    // that nobody answered.
    std::string answeringModule(const std::string& tag = {})
    {
        const std::any answer = app.runFunction("name", {.tag = tag});
        return answer.has_value() ? std::any_cast<std::string>(answer) : "";
    }

    const double width = device.stage().width();
    const double height = device.stage().height();
    std::map<std::string, platform::Ref<SceneContainer>> scenes;
    std::map<std::string, std::function<void()>> reactions;
    Events events;
    int taps = 0;
};

class IosDirectorTest : public DirectorTest {
protected:
    IosDirectorTest() : DirectorTest(DeviceKind::iphone) {}
};

// Still an Android device; the os name is what turns on the behaviour of a remote control.
class TvDirectorTest : public DirectorTest {
protected:
    TvDirectorTest() : DirectorTest(DeviceKind::android, "androidtv") {}
};

TEST_F(DirectorTest, ShowsTheNewSceneAfterItsTransitionAndThenDestroysTheOld)
{
    visit({"a"});
    EXPECT_TRUE(app.goTo("b"));
    // The old scene counts as left as soon as goTo returns, long before it is destroyed.
    EXPECT_FALSE(scenes["a"]->untilLeft().isAlive());
    EXPECT_EQ(scenes["b"]->y(), 1.5 * height);
    EXPECT_FALSE(tapReachesScene());
    // Ignored during the transition, so no "a back" appears below. Function calls still go to the
    // old scene until the end.
    phone.pressBack();
    EXPECT_EQ(answeringModule(), "a");
    EXPECT_THAT(events, ElementsAre("b create"));

    device.advance(450ms);
    EXPECT_THAT(events, ElementsAre("b create", "b show", "a destroy"));
    EXPECT_EQ(scenes["b"]->y(), 0);
    EXPECT_TRUE(tapReachesScene());
}

TEST_F(DirectorTest, PlaysEachEffect)
{
    visit({"a"});
    app.goTo("b", {.effect = Effect::fade, .time = 1000ms});
    device.advance(500ms);
    EXPECT_NEAR(scenes["b"]->alpha(), 0.5, 0.03);
    device.advance(550ms);

    app.goTo("c", {.effect = Effect::bottom});
    device.advance(200ms);
    // Halfway down from the start at 1.5 heights: 1.5 * 0.5 = 0.75.
    EXPECT_NEAR(scenes["c"]->y() / height, 0.75, 0.07);
    device.advance(250ms);

    // Going back moves the leaving scene and has the lower one in place from the start. The lower
    // scene also answers function calls at once, whereas after goTo the old one does so until the
    // end.
    app.goBack();
    device.advance(200ms);
    EXPECT_EQ(scenes["b"]->y(), 0);
    EXPECT_NEAR(scenes["c"]->y() / height, 0.44, 0.07);
    EXPECT_EQ(answeringModule(), "b");
}

TEST_F(IosDirectorTest, SlidesSidewaysWithTheLowerSceneTuckedUnder)
{
    visit({"a"});
    app.goTo("b");
    EXPECT_EQ(scenes["b"]->x(), 1.5 * width);
    // The lower scene starts later than the upper one: at 45ms it has not moved yet, and by 390ms
    // it is close to -0.3 widths.
    device.advance(45ms);
    EXPECT_EQ(scenes["a"]->x(), 0);
    device.advance(345ms);
    EXPECT_NEAR(scenes["a"]->x() / width, -0.3, 0.04);
    device.advance(60ms);

    app.goBack();
    EXPECT_DOUBLE_EQ(scenes["a"]->x(), -0.3 * width);
    device.advance(370ms);
    EXPECT_EQ(scenes["a"]->x(), 0);
    EXPECT_GT(scenes["b"]->x(), width);
}

TEST_F(IosDirectorTest, AnEdgeDragMovesTheSceneAndNeverNavigates)
{
    visit({"a"});
    app.goTo("b", {.effect = Effect::none, .edge_back = true});
    device.advance(40ms);
    // The drag starts 10 from the edge and ends at 310, so the scene is moved by 300. Letting go
    // brings it back to 0 and leaves the history alone.
    phone.touchDown({10, 500});
    phone.touchMove({310, 500});
    EXPECT_EQ(scenes["b"]->x(), 300);
    phone.touchUp();
    device.advance(450ms);
    EXPECT_EQ(scenes["b"]->x(), 0);
    EXPECT_THAT(app.history(), ElementsAre("a", "b"));
}

TEST_F(DirectorTest, WithoutATransitionTheSceneIsShownBeforeItIsListedAndReported)
{
    Events statuses;
    app.addStatusListener([&](const std::string& status, const std::string&) { statuses.push_back(status); });
    // Runs inside goTo, after the scene is shown but before the history entry and the status
    // report, hence 0 and 0.
    reactions["a show"] = [&] {
        events.push_back(std::to_string(app.history().size()) + " listed, " + std::to_string(statuses.size()) +
                         " reported");
    };
    EXPECT_TRUE(app.goTo("a", {.effect = Effect::none}));
    EXPECT_THAT(events, ElementsAre("a create", "a show", "0 listed, 0 reported"));
    EXPECT_THAT(statuses, ElementsAre("goto: a"));

    EXPECT_FALSE(app.goTo("b")) << "ready only a millisecond after the end";
    device.advance(1ms);
    EXPECT_TRUE(app.isInputFree());
}

// Both calls are refused while "a" is being shown. The one kept for a retry is the first, "b", and
// the later "c" does not replace it, so the history ends as a, b.
TEST_F(DirectorTest, RetriesOneRefusedNavigationOnce)
{
    reactions["a show"] = [this] {
        EXPECT_FALSE(app.goTo("b", {.effect = Effect::none}));
        EXPECT_FALSE(app.goTo("c"));
    };
    visit({"a"});
    EXPECT_THAT(app.history(), ElementsAre("a", "b"));

    // The two calls after this one come while "c" is moving in. Neither is carried out later:
    // after a second "c" is still the active scene.
    app.goTo("c");
    app.goTo("a");
    app.goBack();
    device.advance(1s);
    EXPECT_EQ(app.getActiveModuleName().scene, "c");
    EXPECT_THAT(log(), Contains(HasSubstr("trying to goback too fast")));
}

TEST_F(DirectorTest, KeepsEachNameOnceInTheHistory)
{
    Events statuses;
    app.addStatusListener([&](const std::string& status, const std::string&) { statuses.push_back(status); });
    // The second visit to "b" adds no entry and does not move the old one.
    visit({"a", "b", "c", "b"});
    EXPECT_THAT(app.history(), ElementsAre("a", "b", "c"));

    statuses.clear();
    // Drops the last name, "c", and opens the one before it, which is "b" again, this time with
    // the params.
    app.goBack({.params = 7, .effect = Effect::none});
    EXPECT_THAT(app.history(), ElementsAre("a", "b"));
    EXPECT_EQ(*scenes["b"]->findParams<int>(), 7);
    EXPECT_THAT(statuses, ElementsAre("goto: b", "goBack: b"));

    device.advance(40ms);
    // "c" is not listed, so going back from it drops the last listed name, "b", and lands on "a".
    app.goTo("c", {.effect = Effect::none, .excludeFromHistory = true});
    device.advance(40ms);
    app.goBack();
    EXPECT_EQ(app.getActiveModuleName().scene, "a");
    EXPECT_EQ(scenes["a"]->findParams<int>(), nullptr);

    device.advance(1s);
    app.goBack();
    EXPECT_THAT(log(), Contains(HasSubstr("nothing to go back to")));
}

TEST_F(DirectorTest, CutsTheHistory)
{
    visit({"a", "b", "c"});
    // Cuts the name and what follows it: a, b, c becomes a. clearHistory below keeps the first
    // entry.
    app.removeFromHistory("b");
    EXPECT_THAT(app.history(), ElementsAre("a"));
    visit({"b", "c"});
    app.clearHistory();
    EXPECT_THAT(app.history(), ElementsAre("a"));
    // A name that is not in the list empties the whole history, the first entry included.
    app.removeFromHistory("unlisted");
    EXPECT_THAT(app.history(), IsEmpty());
}

// A refused name must not leave input blocked behind it, so after both throws a tap still reaches
// the scene and the next goTo works.
TEST_F(DirectorTest, AnUnknownNameStopsAndLeavesTheSceneWorking)
{
    visit({"a"});
    EXPECT_THAT([this] { app.goTo(""); }, ThrowsMessage<std::logic_error>("module name is required"));
    EXPECT_FALSE(app.hasScene("z"));
    EXPECT_THROW(app.goTo("z"), std::logic_error);
    EXPECT_TRUE(tapReachesScene());
    EXPECT_TRUE(app.goTo("b"));
}

TEST_F(DirectorTest, ALockBlocksNavigationOnlyWhenTakenAfterTheTransition)
{
    // Taken while "a" is still coming in, this lock stops taps and the back key but lets the visit
    // to "b" through.
    reactions["a create"] = [this] { app.lockUi(true); };
    visit({"a"});
    phone.pressBack();
    EXPECT_FALSE(tapReachesScene());
    EXPECT_THAT(events, IsEmpty());
    visit({"b"});
    EXPECT_EQ(app.getActiveModuleName().scene, "b");

    // Locks are not counted: two calls with true are undone by a single false.
    app.lockUi(true);
    app.lockUi(true);
    visit({"c"});
    EXPECT_EQ(app.getActiveModuleName().scene, "b");

    app.lockUi(false);
    phone.pressBack();
    EXPECT_THAT(events, ElementsAre("b back"));
    EXPECT_TRUE(tapReachesScene());
}

TEST_F(DirectorTest, OnlyTheEndOfATransitionFreesWhatItBlocks)
{
    // As a screen's loader does when its answer comes while the screen still slides in.
    reactions["b create"] = [this] { app.lockUi(true); };
    visit({"a"});
    app.goTo("b");
    device.advance(100ms);
    app.lockUi(false);
    EXPECT_FALSE(app.isInputFree());
    EXPECT_FALSE(tapReachesScene());
    // The touch begins while input is blocked and is lifted after it was freed. It must not count
    // as a tap, so taps stays 0.
    phone.touchDown({width / 2, height / 2});
    phone.pressBack();

    device.advance(400ms);
    EXPECT_TRUE(app.isInputFree());
    phone.touchUp();
    EXPECT_EQ(taps, 0) << "the rest of a touch that input was blocked for";
    EXPECT_THAT(events, ElementsAre("b create", "b show", "a destroy"));
    EXPECT_TRUE(tapReachesScene());
}

TEST_F(DirectorTest, AHeldLockEndsWithItsHolderUnlessAnotherTookOver)
{
    reactions["a create"] = [this] { app.lockUiWhile(scenes["a"]->lifetime); };
    // "c" takes its lock before "a" is destroyed, so the end of "a" must not release a lock that
    // is no longer its own.
    reactions["c create"] = [this] { app.lockUi(true); };
    visit({"a", "b"});
    EXPECT_TRUE(app.isInputFree());
    visit({"a", "c"});
    EXPECT_FALSE(app.isInputFree());
}

// Overlays outlive the change of scene. The back button and the "`" key each close one from the
// top, "x" does nothing, and the last press finds no overlay and reaches "b".
TEST_F(DirectorTest, TheBackKeyClosesOverlaysFromTheTopBeforeTheSceneHearsIt)
{
    visit({"a"});
    overlay("sheet");
    overlay("popup");
    visit({"b"});
    phone.pressBack();
    phone.key("`");
    phone.key("x");
    phone.pressBack();
    EXPECT_THAT(events, ElementsAre("popup destroy", "sheet destroy", "b back"));
}

TEST_F(DirectorTest, AnOverlayThatBeginsToCloseEndsTheTouchHeldInIt)
{
    /// It slides away when it is closed, and is removed only then.
    struct SlidingSheet : platform::Group, ui_framework::Overlay {
        explicit SlidingSheet(platform::Placement placement) : Group(placement) {}
        void close() override
        {
            // For 300ms the sheet is closing but still on the stage, which is the window this test
            // looks at.
            animate({.y = 100, .time = 300ms, .onComplete = [this] { remove(); }});
        }
    };
    visit({"a"});
    auto& sheet = device.stage().root().add<SlidingSheet>();
    app.insertOverlay(sheet);
    auto& button = sheet.add<platform::Rect>({.width = width, .height = height, .anchorX = 0, .anchorY = 0});
    Events heard;
    button.onTouch([&](const platform::TouchEvent& touch) {
        // Indexed by the phase's number, so the names have to stand in the order of TouchPhase.
        constexpr std::array phases{"began", "moved", "ended", "cancelled"};
        heard.push_back(phases.at(static_cast<std::size_t>(touch.phase)));
        if (touch.phase == platform::TouchPhase::began)
            device.stage().setTouchFocus(&button);
        return true;
    });

    // Closing the sheet cancels the touch at once. The move and the lift that follow reach neither
    // the sliding button nor the page under it.
    phone.touchDown({width / 2, height / 2});
    phone.pressBack();
    device.advance(100ms);
    phone.touchMove({width / 2, height / 2 + 1});
    phone.touchUp();
    EXPECT_THAT(heard, ElementsAre("began", "cancelled"));
    EXPECT_EQ(taps, 0) << "the lift reached the scene beneath";
}

TEST_F(DirectorTest, ClosesOverlaysByTagOrAll)
{
    visit({"a"});
    overlay("sheet", {.tag = "x"});
    overlay("popup", {.tag = "y"});
    overlay("popup", {.tag = "x"});
    // A plain group without a close of its own can be an overlay too. It has no tag, so removal by
    // tag passes it by.
    const platform::Ref plain = device.stage().root().add<platform::Group>();
    app.insertOverlay(*plain);

    app.removeOverlay("unknown");
    app.removeOverlay("x");
    EXPECT_THAT(events, ElementsAre("popup destroy", "sheet destroy"));
    EXPECT_TRUE(plain);
    // The flag removes what is left whatever its tag. The third event comes from the popup tagged
    // "y".
    app.removeOverlay({}, true);
    EXPECT_FALSE(plain);
    EXPECT_EQ(events.size(), 3);
}

TEST_F(DirectorTest, FragmentsOfOneTagLeaveTheIndexTogether)
{
    visit({"a"});
    overlay("sheet", {.tag = "x"});
    auto& second = overlay("popup", {.tag = "x"});
    EXPECT_EQ(answeringModule("x"), "sheet");
    // Takes the whole tag out of the index, although the sheet is still open. The name of the
    // active fragment stays that of the last one loaded.
    second.remove();
    EXPECT_EQ(answeringModule("x"), "");
    EXPECT_EQ(app.getActiveModuleName().fragment, "popup");
}

TEST_F(DirectorTest, ABackdropSwallowsTapsWhileItIsActive)
{
    visit({"a"});
    auto& sheet = overlay("sheet", {.is_safe = true});
    EXPECT_FALSE(tapReachesScene());
    EXPECT_THAT(events, ElementsAre("sheet backdrop"));
    // The sheet stays open; its backdrop just stops catching taps.
    sheet.save_bg_is_active = false;
    EXPECT_TRUE(tapReachesScene());
}

TEST_F(DirectorTest, ApplicationEventsReachTheSceneAndThenTheApp)
{
    visit({"a"});
    overlay("sheet");
    // Called after the scene for a resume, and not at all for the orientation change below. The
    // fragment hears neither.
    app.setOnSystemEventCallback([this](SystemEvent) { events.push_back("app"); });
    phone.resume();
    device.loop().orientationChanges.emit();
    EXPECT_THAT(events, ElementsAre("a resume", "app", "a system"));
}

// Holding for 600ms gives three downs, and none follow once the key is up. Enter arrives as "ok",
// and back goes straight to the scene instead of closing the sheet.
TEST_F(TvDirectorTest, RepeatsAHeldArrowAndLeavesOverlaysOpen)
{
    visit({"a"});
    overlay("sheet");
    phone.keyDown("down");
    device.advance(600ms);
    phone.keyUp("down");
    phone.key("enter");
    phone.key("`");
    device.advance(600ms);
    EXPECT_THAT(events, ElementsAre("a down", "a down", "a down", "a ok", "a back"));
}

// A move lights the new item before it darkens the old one: "+2", "-1" and later "+1", "-2". Left
// on the first item calls leftLimit and then takes the focus away, "-1".
TEST_F(TvDirectorTest, MovesAFragmentsFocusAlongItsItems)
{
    FocusCursor& cursor = overlay("sheet").focusCursor.value();
    cursor.leftLimit = [this] { events.push_back("limit"); };
    for (const std::string item : {"1", "2"}) {
        cursor.addItem({.setFocus = [this, item](bool isOn) { events.push_back((isOn ? "+" : "-") + item); },
                        .press = [this, item] { events.push_back("press " + item); }});
    }
    for (const char* key : {"right", "right", "ok", "left", "left"})
        cursor.remote(key);
    EXPECT_THAT(events, ElementsAre("+1", "+2", "-1", "+2", "press 2", "+1", "-2", "limit", "-1"));
}

} // namespace
} // namespace app_framework
