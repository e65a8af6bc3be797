/*
 * Drives text fields and search bars the way a finger and keyboard would, then checks what their
 * callbacks heard, what they hold and what is drawn. Fields come from one helper that stacks them
 * down the scene, and the simulated phone finds them by placeholder. Callbacks append to local
 * strings and lists, so the order of events can be compared as well as their number. Short waits
 * let focus changes and animations run before the checks read the result.
 */
#include "toolkit_test.h"
#include "ui_framework/ui/input.h"
#include "ui_framework/ui/searchbar.h"

namespace ui_framework {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class InputTest : public ToolkitTest {
protected:
    /// Each goes below the last.
    Input& newInput(const std::string& placeholder, InputConfig config = {})
    {
        // The position is set here last, so an x or y passed in the config is overwritten. The
        // first field stands at px(80), the second at px(160), and so on, which keeps a tap on one
        // from landing on another.
        config.x = stage.centerX();
        config.y = nextY += px(80);
        return ui.newInput(scene, {.config = std::move(config), .placeholder = {.text = placeholder}});
    }

    // googletest builds a new fixture for each test, so the stacking starts again from zero every
    // time.
    double nextY = 0;
};

TEST_F(InputTest, SubmittingOneCanOpenTheNext)
{
    std::vector<std::string> calls;
    auto& login = newInput("login");
    auto& password = newInput("hasło", {.setFocusCalllback = [&] { calls.emplace_back("password opened"); }});
    // The callback is attached after construction because it captures the password field, which is
    // created later than the login field.
    login.setSubmittedCallback([&] { password.setFocus(); });
    login.setRemoveFocusCallback([&](const InputValue& value) { calls.push_back("closed with " + toText(value)); });

    phone.type("Login", "ala");
    phone.key("enter");
    phone.wait(50ms);

    // Although the focus is passed on from the submit callback, the login field must report its
    // closing before the password field reports its opening.
    EXPECT_THAT(calls, ElementsAre("closed with ala", "password opened"));
    EXPECT_FALSE(login.isFocused());
    EXPECT_TRUE(password.isFocused());
}

TEST_F(InputTest, ANumberFieldSubmitsANumberAndKeepsItsTextAsTyped)
{
    // Each pair is the typed text and the value expected after submitting. "0600100200" loses its
    // leading zero as a number, while "1.2.3" and the empty text are no numbers and give an empty
    // string.
    const std::pair<std::string, InputValue> cases[] = {
        {"12", 12.0}, {"0600100200", 600100200.0}, {"2.5", 2.5}, {"1.2.3", ""}, {"", ""}};
    for (const auto& [typed, value] : cases) {
        auto& input = newInput("numer", {.inputType = InputType::decimal});
        input.setText(typed);
        // Until it is submitted, even a decimal field hands back its text as a string; the number
        // appears only after the enter key.
        EXPECT_EQ(input.getValue(), InputValue{typed});
        input.setFocus();
        phone.wait(50ms);
        phone.key("enter");
        EXPECT_EQ(input.getValue(), value) << typed;
        EXPECT_EQ(input.getText(), typed);
    }
    // An 11-digit number must come out digit by digit. Default stream formatting keeps six digits
    // and would print 4.86001e+10.
    EXPECT_EQ(toText(48600100200.0), "48600100200");
}

TEST_F(InputTest, ClosingWithoutSubmittingLeavesTheTypedText)
{
    auto& number = newInput("numer", {.inputType = InputType::number});
    newInput("ulica");
    phone.type("Numer", "12");
    phone.tap("Ulica");
    phone.wait(50ms);
    // Tapping the other field closes this one without a submit, so the value is still the string
    // "12" and not the number 12.
    EXPECT_EQ(number.getValue(), InputValue{"12"});
    EXPECT_TRUE(phone.shows("12"));
}

TEST_F(InputTest, MasksASecretWithOneUnitToAByte)
{
    newInput("hasło", {.isSecure = true}).setText("ża");
    ui.newInput(scene, {.look = Look::ios, .config = {.x = 400, .y = 800, .isSecure = true}}).setText("ża");
    // In UTF-8 "ż" takes two bytes and "a" one, so two letters give three bullets. The default
    // look puts a U+2004 space after each bullet, the iOS look draws them bare.
    EXPECT_THAT(phone.texts(), Contains("•\u2004•\u2004•\u2004"));
    EXPECT_THAT(phone.texts(), Contains("•••"));
    EXPECT_THAT(phone.texts(), Not(Contains("ża")));
}

TEST_F(InputTest, AnInactiveOneIgnoresTapsButOpensAndReopensWhenTold)
{
    std::string calls;
    auto& input = newInput(
        "tel.", {.setFocusCalllback = [&] { calls += "open "; }, .removeFocusCalllback = [&] { calls += "close "; }});
    input.setIsActive(false);
    phone.tap("Tel.");
    // Closing a field that is not open must not run the close callback.
    input.removeFocus();
    EXPECT_EQ(calls, "");

    input.setFocus();
    // Focusing a field that is already open closes it first and opens it again, which gives "open
    // close open " in all.
    input.setFocus();
    EXPECT_EQ(calls, "open close open ");
}

TEST_F(InputTest, ThePlaceholderFloatsUpAndATextRaisesItAtOnce)
{
    auto& input = newInput("miasto");
    // Measures how far the placeholder's middle lies above the field's own. It looks the text up
    // again on each call, so it follows the animation; y grows downwards, so a raised placeholder
    // gives a positive number.
    const auto rise = [&] { return input.y() - phone.find("Miasto")->center().y; };
    input.setFocus();
    phone.wait(550ms);
    EXPECT_NEAR(rise(), px(19), 1);

    input.removeFocus();
    phone.wait(550ms);
    EXPECT_NEAR(rise(), 0, 1);

    input.setText("");
    // The text must lift the placeholder without any wait. The check after the next 550 ms then
    // shows that no move begun earlier brings it down again.
    input.setText("Gdańsk");
    EXPECT_NEAR(rise(), px(19), 1);
    phone.wait(550ms);
    EXPECT_NEAR(rise(), px(19), 1) << "the earlier move must not pull it back over the text";
}

TEST_F(InputTest, SettingTheTextOfAnOpenOneDoesNotDrawItOverTheField)
{
    auto& input = newInput("ulica");
    phone.type("Ulica", "Długa");
    input.setText("Krótka");
    // Typing leaves the field open, so the screen goes on showing what was typed there, and the
    // text set from code is not drawn on top of it.
    EXPECT_TRUE(phone.shows("Długa"));
    EXPECT_FALSE(phone.shows("Krótka"));
}

TEST_F(InputTest, AClosingCallbackMayPassTheKeyboardOn)
{
    auto& next = newInput("numer");
    auto& first = newInput("ulica", {.removeFocusCalllback = [&] { next.setFocus(); }});
    first.setFocus();
    first.removeFocus();
    phone.wait(50ms);
    // The text goes to whichever field holds the keyboard. It lands in the next one only if
    // finishing the close of the first does not take the keyboard away again.
    phone.insertText("7");
    EXPECT_EQ(next.getText(), "7");
}

TEST_F(InputTest, OneThatOpensUnderTheFingerDoesNotStayDimmed)
{
    auto& input = newInput("kod", {.touchEffect = TouchEffect::dip});
    phone.touchDown({input.x(), input.y()});
    // The focus arrives between touch down and touch up, while the touch effect is at work; the
    // release must still bring the alpha back to 1.
    input.setFocus();
    phone.touchUp();
    EXPECT_EQ(input.alpha(), 1);
}

TEST_F(InputTest, SurvivesBeingRemovedByItsOwnCallback)
{
    auto& input = newInput("kod");
    // The field is destroyed while its own submit is being handled, so the reference dangles from
    // then on. The rest of the test uses a new field to show that typing still works.
    input.setSubmittedCallback([&] { input.remove(); });
    phone.type("Kod", "abc");
    phone.key("enter");

    auto& next = newInput("notatka");
    phone.type("Notatka", "x");
    EXPECT_EQ(next.getText(), "x");
}

TEST(Searchbar, ReportsEditsAndCancelsInBothLooks)
{
    for (const DeviceKind kind : {DeviceKind::android, DeviceKind::iphone}) {
        TestToolkit kit{kind};
        std::string edited;
        std::string submitted;
        // The counter and both strings live inside the loop, so each look starts from nothing and
        // expects exactly one cancel.
        int cancels = 0;
        auto& bar = kit.ui.newSearchbar(
            kit.scene, {.config = {.edittingCallback = [&](const TextFieldEvent& edit) { edited = edit.text; },
                                   .submittedCalllback = [&](const InputValue& value) { submitted = toText(value); }},
                        .placeholder = {.text = "szukaj"},
                        .cancel = {.text = "zamknij", .touchCallback = [&] { ++cancels; }}});
        bar.setPosition(kit.stage.centerX(), kit.stage.centerY());
        EXPECT_EQ(kit.phone.shows("Zamknij"), kind == DeviceKind::iphone);

        // Read before typing, because the hint disappears as soon as there is text.
        const double hintLeft = kit.phone.find("Szukaj")->left;
        kit.phone.type("Szukaj", "pi");
        EXPECT_NEAR(kit.phone.find("pi")->left, hintLeft, 1) << "typing starts where the hint did";
        EXPECT_EQ(edited, "pi");
        EXPECT_FALSE(kit.phone.shows("Szukaj"));
        kit.phone.key("enter");
        EXPECT_EQ(submitted, "pi");

        // Tapped by position, since the Android look shows no "Zamknij" caption to look for.
        kit.phone.tapAt(bar.cancel().contentBounds().center());
        EXPECT_EQ(cancels, 1);
    }
}

} // namespace
} // namespace ui_framework
