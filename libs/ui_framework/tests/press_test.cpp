/*
 * Draws eight widgets in turn and checks when a touch makes them act. Each drawing function puts
 * one widget on the toolkit's scene and hands back a Pressable: a point to touch and probes that
 * read the widget's state later. The table pairs these functions with the device each widget is
 * drawn for, and both tests walk the whole table, building a new toolkit per run so that no touch
 * or callback count carries over. One test varies how a touch ends, the other where it begins.
 */
#include <functional>
#include <memory>
#include <string_view>

#include "toolkit_test.h"
#include "ui_framework/ui/input.h"
#include "ui_framework/ui/row.h"
#include "ui_framework/ui/side_menu.h"
#include "ui_framework/ui/slider.h"
#include "ui_framework/ui/switch.h"
#include "ui_framework/ui/tab_menu.h"
#include "ui_framework/ui/tile.h"

namespace ui_framework {
namespace {

using namespace platform;

/// A widget drawn for one touch: where the finger goes down, whether it looks pressed (left empty when it has no press
/// look), and whether it did what it does.
struct Pressable {
    Point point;
    std::function<bool()> looksPressed;
    std::function<bool()> hasPerformed;
};

struct WidgetCase {
    std::string_view name;
    DeviceKind device;
    // A plain function pointer is enough because the drawing functions capture nothing, and it
    // lets the table be constexpr.
    Pressable (*draw)(TestToolkit& toolkit);
};

/// How often a callback ran, kept alive by the callback and the probe alike.
using Count = std::shared_ptr<int>;

Pressable button(TestToolkit& toolkit)
{
    const Count count = std::make_shared<int>(0);
    Button& button = toolkit.ui.newButton(
        toolkit.scene,
        {.look = Look::ios,
         .config = {.x = 400, .y = 400, .width = 300, .height = 100, .touchCallback = [count] { ++*count; }}});
    // The first probe holds a reference to the button, so a Pressable may only be asked while the
    // toolkit that drew it is alive. Both tests declare the toolkit first, which destroys the
    // probes before it.
    return {{400, 400}, [&button] { return button.alpha() < 1; }, [count] { return *count > 0; }};
}

Pressable row(TestToolkit& toolkit)
{
    const Count count = std::make_shared<int>(0);
    toolkit.ui.newRow(toolkit.scene, {.config = {.y = 400, .touchCallback = [count] { ++*count; }}});
    // Only named members are set, so looksPressed stays an empty function and tells the tests that
    // a row has no press look.
    return {.point = {150, 400}, .hasPerformed = [count] { return *count > 0; }};
}

Pressable toggle(TestToolkit& toolkit)
{
    const Count count = std::make_shared<int>(0);
    Switch& control = toolkit.ui.newSwitch(
        toolkit.scene, {.look = Look::ios, .x = 400, .y = 400, .touchCallback = [count] { ++*count; }});
    // Either sign counts as performing, so a switch that changed state without calling back is
    // caught too.
    return {.point = {400, 400}, .hasPerformed = [count, &control] { return *count > 0 || control.isOn(); }};
}

Pressable slider(TestToolkit& toolkit)
{
    const Count count = std::make_shared<int>(0);
    Slider& slider = toolkit.ui.newSlider(
        toolkit.scene,
        {.look = Look::android, .x = 500, .y = 500, .width = 300, .touchCallback = [count] { ++*count; }});
    // The point is read from the drawn circle, not from the options, because the finger has to
    // land on the knob. Progress starts at 0, so a value above it after a cancelled drag shows up
    // as having performed.
    return {slider.circleGroup().contentBounds().center(), [&slider] { return slider.circle().xScale() > 1; },
            [count, &slider] { return *count > 0 || slider.progress() > 0; }};
}

Pressable tile(TestToolkit& toolkit)
{
    const Count count = std::make_shared<int>(0);
    toolkit.ui.newTile(toolkit.scene, {.config = {.x = 500, .y = 500, .touchCallback = [count] { ++*count; }}});
    return {.point = {500, 500}, .hasPerformed = [count] { return *count > 0; }};
}

Pressable tabMenu(TestToolkit& toolkit)
{
    const Count count = std::make_shared<int>(0);
    TabMenuOptions options{.x = toolkit.stage.centerX(), .touchCallback = [count] { ++*count; }};
    for (const std::string name : {"one", "two", "three"})
        options.tabs.push_back({{.label = {.text = name}}});
    toolkit.ui.newTabMenu(toolkit.scene, std::move(options));
    // The tab is found by its text, so the point follows the layout.
    return {.point = toolkit.phone.find("three")->center(), .hasPerformed = [count] { return *count > 0; }};
}

Pressable sideMenu(TestToolkit& toolkit)
{
    const Count count = std::make_shared<int>(0);
    toolkit.ui.newSideMenu(toolkit.scene, {.items = {"one", "two", "three"}, .touchCallback = [count] { ++*count; }});
    *count = 0; // Drawing chooses the marked entry.
    return {.point = toolkit.phone.find("three")->center(), .hasPerformed = [count] { return *count > 0; }};
}

Pressable input(TestToolkit& toolkit)
{
    Input& input = toolkit.ui.newInput(
        toolkit.scene,
        {.look = Look::ios, .config = {.x = toolkit.stage.centerX(), .y = 400}, .placeholder = {.text = "login"}});
    // An input has no callback here; taking the focus is what it does.
    return {
        {toolkit.stage.centerX(), 400}, [&input] { return input.alpha() < 1; }, [&input] { return input.isFocused(); }};
}

constexpr WidgetCase widgets[] = {
    {"button", DeviceKind::iphone, button},  {"row", DeviceKind::android, row},
    {"switch", DeviceKind::iphone, toggle},  {"slider", DeviceKind::android, slider},
    {"tile", DeviceKind::tv, tile},          {"tab menu", DeviceKind::android, tabMenu},
    {"side menu", DeviceKind::tv, sideMenu}, {"input", DeviceKind::iphone, input},
};

TEST(Press, OnlyAFingerThatLiftsPerformsAndTheSystemsCancelOnlyLetsGo)
{
    for (const WidgetCase& widget : widgets) {
        // Both endings run for each widget, so the eight widgets take sixteen toolkits.
        for (const TouchPhase end : {TouchPhase::cancelled, TouchPhase::ended}) {
            SCOPED_TRACE(std::string{widget.name} + (end == TouchPhase::ended ? ", lifted" : ", cancelled"));
            TestToolkit toolkit{widget.device};
            const Pressable pressable = widget.draw(toolkit);
            // Calling an empty std::function throws, so the left side of the && has to be tested
            // first.
            const auto looksPressed = [&] { return pressable.looksPressed && pressable.looksPressed(); };

            toolkit.phone.touchDown(pressable.point);
            // The right side is true just when the widget came with a press look. A button has to
            // look pressed now, while a row compares false with false.
            EXPECT_EQ(looksPressed(), static_cast<bool>(pressable.looksPressed));
            EXPECT_NE(toolkit.stage.touchFocus(), nullptr);
            // The finger slides 20 pixels before it leaves, so the lifted case also shows that a
            // small move does not spoil the press.
            toolkit.phone.touchMove({pressable.point.x + 20, pressable.point.y});
            // The system's cancel is sent straight to the platform surface and carries an empty
            // point, so a widget cannot depend on where a cancelled touch ended.
            if (end == TouchPhase::ended)
                toolkit.phone.touchUp();
            else
                toolkit.testPlatform.surface().touch(TouchPhase::cancelled, {});
            toolkit.phone.wait(Milliseconds{50});

            EXPECT_EQ(pressable.hasPerformed(), end == TouchPhase::ended);
            EXPECT_FALSE(looksPressed());
            EXPECT_EQ(toolkit.stage.touchFocus(), nullptr);
        }
    }
}

TEST(Press, OnlyATouchThatBeganOnTheControlPerforms)
{
    for (const WidgetCase& widget : widgets) {
        SCOPED_TRACE(widget.name);
        TestToolkit toolkit{widget.device};
        const Pressable pressable = widget.draw(toolkit);
        // It takes the beginning of the touch and goes, as a dimmed layer does, leaving the finger on the control.
        Rect& cover =
            toolkit.scene.add<Rect>({.x = pressable.point.x, .y = pressable.point.y, .width = 4, .height = 4});
        // The cover is added after the widget and lies over it, so it gets the touch down in the
        // widget's place.
        cover.swallowTouches();

        toolkit.phone.touchDown(pressable.point);
        // Hiding the cover while the finger is down lets the move and the lift reach the widget,
        // which never saw the touch begin.
        cover.setVisible(false);
        toolkit.phone.touchMove({pressable.point.x + 1, pressable.point.y});
        toolkit.phone.touchUp();
        toolkit.phone.wait(Milliseconds{50});
        EXPECT_FALSE(pressable.hasPerformed());
        EXPECT_EQ(toolkit.stage.touchFocus(), nullptr);
    }
}

} // namespace
} // namespace ui_framework
