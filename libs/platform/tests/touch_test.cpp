/*
 * Checks how input finds its receiver: touches and taps on a tree of shapes, alerts that take over
 * all input, and editing in text fields and web views. Listeners write short entries to the
 * fixture's log, and a test compares the log with the exact sequence it expects, so both order and
 * silence are verified. takeLog empties the log between steps, while a plain look at it leaves the
 * entries for later comparisons. Touch delivery, focus and taps are related but separate, and most
 * cases here set them against each other.
 */
#include "platform/display/text_field.h"
#include "platform/display/web_view.h"
#include "stage_fixture.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct Touches : StageFixture {
    void listen(Node& node, const std::string& name, bool consumes = false)
    {
        node.onTouch([=, this, &node](const TouchEvent& event) {
            // Indexed by the phase's numeric value, so the order here must match that of
            // TouchPhase.
            constexpr std::array phases{" began", " moved", " ended", " cancelled"};
            EXPECT_EQ(event.target, &node);
            log.push_back(name + phases.at(static_cast<std::size_t>(event.phase)));
            return consumes;
        });
    }

    void listenForTaps(Node& node, const std::string& name)
    {
        node.onTap([=, this](const TapEvent&) {
            log.push_back(name + " tap");
            return true;
        });
    }

    // Relies on a listener at the point: the tap counts as a hit if anything was logged. Taking
    // the log also clears it for the next call.
    bool isHit(Point point = {500, 500})
    {
        driver.tapAt(point);
        return !takeLog().empty();
    }
};

TEST_F(Touches, GoFrontToBackAndUpThroughAncestorsUntilConsumed)
{
    listen(square(root), "unreached");
    listen(square(root), "back", true);
    Group& group = root.add<Group>();
    listen(group, "group");
    listen(square(group), "lower");
    listen(square(group), "upper");
    square(root);

    driver.touchDown({500, 500});
    // The touch goes to the front listener, then to its ancestors, then to what lies behind. The
    // group is told once although two of its children are hit, the topmost square has no listener
    // and lets the touch through, and back consumes it before it gets to the first square.
    EXPECT_THAT(log, ElementsAre("upper began", "group began", "lower began", "back began"));
}

TEST_F(Touches, HitByBoundsUnlessHiddenOrClipped)
{
    Container& window = root.add<Container>({.x = 500, .y = 500, .width = 100, .height = 100});
    Rect& rect = square(window, 0, 0);
    listen(rect, "rect");
    rect.setFill(transparent);
    EXPECT_TRUE(isHit());
    // The rect reaches to 600, but the window clips it at 550.
    EXPECT_FALSE(isHit({570, 500}));
    rect.setAlpha(0);
    EXPECT_FALSE(isHit());
    // This overrides an alpha of zero, but not a hidden ancestor, as the last check shows.
    rect.setHitTestable(true);
    EXPECT_TRUE(isHit());
    window.setVisible(false);
    EXPECT_FALSE(isHit());
}

TEST_F(Touches, FocusIsHandedOverAndEndsWithTheTouch)
{
    Rect& button = square(root);
    Rect& list = square(root, 900, 900);
    listen(button, "button");
    listen(list, "list");

    driver.touchDown({500, 500});
    stage.setTouchFocus(&button);
    // The finger is over the list by now, yet the focus still sends the move to the button. After
    // the handover the opposite holds.
    driver.touchMove({900, 900});
    stage.setTouchFocus(&list);
    driver.touchMove({500, 500});
    driver.touchUp();
    EXPECT_THAT(takeLog(), ElementsAre("button began", "button moved", "list moved", "list ended"));
    EXPECT_EQ(stage.touchFocus(), nullptr);

    driver.touchDown({0, 0});
    // The touch began on nothing, so without focus its move goes to whatever lies under the
    // finger.
    driver.touchMove({500, 500});
    driver.suspend();
    // Suspending has already cancelled the touch, so this lift is heard by nobody.
    driver.touchUp();
    EXPECT_THAT(log, ElementsAre("button moved", "button cancelled"));
}

// A holder that is removed hears nothing more, while one whose part of the tree is told to let go
// hears a cancellation. In both cases the rest of the touch must not fall through to the square
// beneath, which would take it for its own.
TEST_F(Touches, WhatIsLeftOfATouchWhoseHolderLeavesReachesNothing)
{
    struct Way {
        const char* name;
        bool takesFocus; ///< Else the holder only consumes the beginning.
        bool isRemoved;  ///< Else the part of the tree that holds it leaves.
        std::vector<std::string> heard;
    };
    const Way ways[] = {
        {"focus, removed", true, true, {"holder began"}},
        {"beginning, removed", false, true, {"holder began"}},
        {"focus, its part leaves", true, false, {"holder began", "holder cancelled"}},
        {"beginning, its part leaves", false, false, {"holder began", "holder cancelled"}},
    };
    Rect& beneath = square(root);
    listen(beneath, "beneath", true);
    listenForTaps(beneath, "beneath");
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Group& part = root.add<Group>();
        Rect& holder = square(part);
        if (way.takesFocus)
            holder.onTouch([&](const TouchEvent& event) { return stage.setTouchFocus(event.target), false; });
        listen(holder, "holder", true);

        driver.touchDown({500, 500});
        // The square beneath does not hold this touch, so cancelling there must change nothing.
        stage.cancelTouchIn(beneath);
        way.isRemoved ? holder.remove() : stage.cancelTouchIn(part);
        driver.touchMove({510, 500});
        driver.touchUp();
        EXPECT_THAT(takeLog(), testing::ElementsAreArray(way.heard));
        EXPECT_EQ(stage.touchFocus(), nullptr);
        part.remove();
    }
    // A new touch works as usual, so no round has left the stage ignoring input.
    driver.tapAt({500, 500});
    EXPECT_THAT(log, ElementsAre("beneath began", "beneath ended", "beneath tap"));
}

TEST_F(Touches, TapsAreASecondStreamForAFingerThatStayed)
{
    listenForTaps(square(root), "back");
    // Consumes the touch but has no tap listener, so the tap still passes on to the square behind.
    square(root).onTouch([](const TouchEvent&) { return true; });
    driver.drag({500, 500}, {520, 500});
    EXPECT_THAT(takeLog(), ElementsAre("back tap"));

    driver.touchDown({500, 500});
    // A finger 20 away still taps, but one that has been 40 away does not, even after it returns
    // to where it began.
    driver.touchMove({540, 500});
    driver.touchMove({500, 500});
    driver.touchUp();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touches, ATapReachesNeitherWhatTheTouchOpenedNorWhatItUncovered)
{
    listenForTaps(square(root), "page");
    Rect& popup = square(root);
    listenForTaps(popup, "popup");
    popup.onTouch([&](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) {
            // The lift comes before the tap. By then the popup is gone, the page is uncovered and
            // a new square lies under the finger, yet none of them may hear the tap.
            popup.remove();
            listenForTaps(square(root), "next popup");
        }
        return true;
    });
    driver.tapAt({500, 500});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touches, ALiftPerformsOnlyOnWhatTheTouchBeganOn)
{
    struct Way {
        const char* name;
        Point from;
        Point to;
        bool isRowBuiltAnew; ///< While the finger is down, the list under it draws its row again.
        std::vector<std::string> heard;
    };
    // The target spans 400 to 600 both ways; the neighbour lies left of it, the list below it, nothing above it.
    const Way ways[] = {
        {"began on it", {405, 500}, {410, 500}, false, {"target began", "target moved", "target ended", "target tap"}},
        {"began above it", {500, 395}, {500, 405}, false, {"ground began", "target moved", "ground ended"}},
        {"began on its neighbour", {395, 500}, {405, 500}, false, {"neighbour began", "target moved"}},
        {"began on a row", {500, 800}, {500, 800}, false, {"list began", "list moved", "list ended", "row tap"}},
        {"began on a row drawn again since", {500, 800}, {500, 800}, true, {"list began", "list moved", "list ended"}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Group& screen = root.add<Group>();
        Rect& ground = screen.add<Rect>({.x = 500, .y = 500, .width = 1000, .height = 1000});
        listen(ground, "ground");
        listen(square(screen, 300, 500), "neighbour", true);
        Rect& target = square(screen);
        listen(target, "target", true);
        listenForTaps(target, "target");
        Group& list = screen.add<Group>();
        listen(list, "list", true);
        listenForTaps(square(list, 500, 800), "row");

        driver.touchDown(way.from);
        // The new row has the same place and name but is another object, so it gets no tap. The
        // list itself has stayed and hears the end.
        if (way.isRowBuiltAnew) {
            list.removeChildren();
            listenForTaps(square(list, 500, 800), "row");
        }
        driver.touchMove(way.to);
        driver.touchUp();
        EXPECT_THAT(takeLog(), testing::ElementsAreArray(way.heard));
        screen.remove();
    }
}

TEST_F(Touches, AlertsQueueAndTakeAllInput)
{
    listen(square(root), "page");
    stage.keys.subscribe(lifetime, [this](const KeyEvent&) { return log.emplace_back("key"), true; });
    const auto answer = [this](int button) { log.push_back(std::to_string(button)); };
    // Ends while its alert is still waiting, which must take that alert out of the queue.
    Lifetime gone;

    driver.touchDown({500, 500});
    // Showing an alert cancels the touch in progress, so the page hears a cancellation instead of
    // the lift below.
    phone.systemUi().showAlert(lifetime, {"Koszyk", "Tak czy nie?", {"Nie", "Tak"}, answer});
    phone.systemUi().showAlert(gone, {"Drugi", "", {"OK"}, answer});
    phone.systemUi().showAlert(lifetime, {"Odwołany", "", {"OK"}, answer}).cancel();
    phone.systemUi().showAlert(lifetime, {"Pilot", "", {"A", "B"}, answer});
    gone.end();
    driver.touchUp();
    driver.tapAt({500, 500});
    driver.pressBack();
    // The lift, the tap and the back key have neither answered the first alert nor reached the
    // page.
    EXPECT_THAT(driver.alertTexts(), ElementsAre("Koszyk", "Tak czy nie?", "Nie", "Tak"));

    // Button names match in any case, and the answer counts from 1, so this gives 2.
    driver.answerAlert("tak");
    // Both alerts with an OK button have left the queue, so this adds no answer to the log.
    driver.answerAlert("OK");
    driver.key("right");
    // The first arrow press selects A instead of passing on to B, so the answer is 1.
    driver.key("center");
    phone.systemUi().setActivityIndicator(true);
    // No alert is left, but the activity indicator holds back touches as well.
    driver.tapAt({500, 500});
    EXPECT_THAT(log, ElementsAre("page began", "page cancelled", "2", "1"));
}

struct Fields : StageFixture {
    TextField& field(TextField::Options options = {})
    {
        options.x = 500;
        // Each field goes 300 below the one before, counted from the root's children: the first is
        // centred at 300, the second at 600.
        options.y = 300.0 * static_cast<double>(root.children().size() + 1);
        options.width = 400;
        options.height = 100;
        options.fontSize = 40;
        TextField& made = root.add<TextField>(options);
        made.onEdit([this](const TextFieldEvent& event) {
            constexpr std::array phases{"began ", "editing ", "submitted ", "ended "};
            log.push_back(phases.at(static_cast<std::size_t>(event.phase)) + event.text);
        });
        return made;
    }
};

TEST_F(Fields, EditByCharactersAndReportFocusLater)
{
    TextField& street = field();
    driver.tapAt({600, 300});
    driver.insertText("Żółć");
    driver.edit(EditKey::left);
    driver.edit(EditKey::backspace);
    // The line break becomes a space, since the field has a single line.
    driver.insertText("a\nb");
    driver.edit(EditKey::home);
    // At the start of the text there is nothing to delete, and no event is sent either.
    driver.edit(EditKey::backspace);
    driver.edit(EditKey::forwardDelete);
    driver.key("enter");
    EXPECT_THAT(takeLog(), ElementsAre("began ", "editing Żółć", "editing Żóć", "editing Żóa bć", "editing óa bć",
                                       "submitted óa bć"));

    // Focus moves at once, but the events wait for the loop, so a listener never runs inside the
    // call to focus.
    field().focus();
    EXPECT_FALSE(street.hasFocus());
    EXPECT_THAT(log, IsEmpty());
    phone.advance(0ms);
    EXPECT_THAT(log, ElementsAre("ended óa bć", "began "));
}

TEST_F(Fields, ASecureOneNeitherShowsNorCopiesItsText)
{
    TextField& password = field({.isSecure = true});
    password.focus();
    driver.insertText("hasło");
    driver.edit(EditKey::selectAll);
    EXPECT_EQ(password.text(), "hasło");
    // One bullet for each of the five characters, although ł takes two bytes.
    EXPECT_THAT(driver.texts(), ElementsAre("•••••"));
    EXPECT_EQ(phone.surface().selectedText(), "");
    password.remove();
    EXPECT_FALSE(phone.surface().takesText());
}

TEST_F(Fields, AWebViewOpensOnlyWebAddressesAndReportsThemLater)
{
    WebView& view = root.add<WebView>({.width = 100, .height = 100});
    view.onUrlRequest([this](const std::string& url) { log.push_back(url); });
    // Neither opened nor reported: the first address in the log is the next one.
    view.request("file:///etc/passwd");
    EXPECT_FALSE(phone.web().hasOpenPage());

    view.request("https://pay.example/");
    EXPECT_THAT(log, IsEmpty());
    phone.web().navigate("https://pay.example/done");
    EXPECT_THAT(log, ElementsAre("https://pay.example/", "https://pay.example/done"));
    view.remove();
    // Gives the loop a turn before checking that the page has closed with its view.
    phone.loop().dispatch([] {});
    EXPECT_FALSE(phone.web().hasOpenPage());
}

} // namespace
} // namespace platform
