/*
 * Checks how buttons and shadows are sized, styled, drawn and touched, on a simulated phone and,
 * for some button styles, a TV. Tests make their pieces through ui in a scene, act through the
 * simulated phone, and then read the pieces, the tap counter or the printed lines. A piece made
 * later lies above earlier ones, which the tests of touches and shadows rely on.
 */
#include "toolkit_test.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/shadow.h"

namespace ui_framework {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::Contains;
using testing::StartsWith;
using testing::ThrowsMessage;

class ButtonTest : public ToolkitTest {
protected:
    /// A button of 300 by 100 pixels at (400, 400) that counts its taps.
    Button& counter(Look look = Look::android)
    {
        return ui.newButton(
            scene, {.look = look,
                    .config = {.x = 400, .y = 400, .width = 300, .height = 100, .touchCallback = [this] { ++taps; }}});
    }

    int taps = 0;
};

TEST_F(ButtonTest, FitsItsLabelAndCutsAFixedWidthToTheMaximum)
{
    auto& narrow = ui.newButton(scene, {.config = {.style = ButtonStyle::flatFill}, .label = {.text = "a"}});
    // The expected width has no term for the label, so a single letter doesn't decide it.
    EXPECT_EQ(narrow.width(), px(88) + px(16));

    auto& wide = ui.newButton(scene, {.config = {.maxWidth = 50}, .label = {.text = "zamów z dostawą"}});
    // No width is set here, so the maximum of 50 isn't applied and the label decides, with px(16)
    // on either side.
    EXPECT_DOUBLE_EQ(wide.width(), wide.label()->width() + 2 * px(16));

    auto& cut = ui.newButton(scene, {.config = {.width = 900, .maxWidth = 150}, .label = {.text = "zamów z dostawą"}});
    EXPECT_EQ(cut.background().width(), 150);
    // More than one and a half times the height of the same text on one line shows that the cut
    // button wrapped its label.
    EXPECT_GT(cut.label()->height(), 1.5 * wide.label()->height());
}

TEST_F(ButtonTest, FoldsTheLabelByLookWithoutChangingTheStyle)
{
    // The letter ó has to be folded too, so a conversion of ASCII alone would fail here. Android
    // capitalises the whole label, iOS the first letter.
    EXPECT_EQ(ui.newButton(scene, {.label = {.text = "zamów"}}).label()->text(), "ZAMÓW");
    EXPECT_EQ(ui.newButton(scene, {.look = Look::ios, .label = {.text = "zamów"}}).label()->text(), "Zamów");
    EXPECT_EQ(ui.newButton(scene, {}).label()->text(), "FLAT");
    // The button above showed "FLAT", yet the stored text stays in lower case: folding belongs to
    // the drawn label. Likewise a button's computed width must not be written back into the style.
    EXPECT_EQ(ui.getButtonSettings(ButtonStyle::flat).label.text, "flat");
    EXPECT_EQ(ui.getButtonSettings(ButtonStyle::flat).config.width, fitContent);
}

TEST_F(ButtonTest, FiresOnlyWhenTheFingerTravelledLessThanHalfItsSize)
{
    counter();
    // Half the size is 150 across and 50 down. Travels of 120 and 40 therefore fire, while 180 and
    // 60 don't, which also shows that each direction has its own limit.
    const std::pair<Point, int> cases[] = {{{120, 0}, 1}, {{180, 0}, 0}, {{0, -40}, 1}, {{0, -60}, 0}};
    for (const auto& [travel, expected] : cases) {
        taps = 0;
        phone.drag({500, 400}, {500 + travel.x, 400 + travel.y});
        EXPECT_EQ(taps, expected) << travel.x << ", " << travel.y;
    }
}

TEST_F(ButtonTest, SwallowsTouchesOnceItHasACallbackEvenWhileInactive)
{
    counter();
    auto& above = ui.newButton(scene, {.config = {.x = 400, .y = 400, .isActive = false}});
    phone.tapAt({400, 400});
    // The inactive button above has no callback yet, so the tap passes through to the counter.
    EXPECT_EQ(taps, 1);

    // The callbacks add different amounts so that the total tells which ran. The last tap raises
    // it from 1 to 101, so the second ran once and the first not at all.
    above.setTouchCallback([this] { taps += 10; });
    above.setTouchCallback([this](const TouchEvent&) { taps += 100; });
    phone.tapAt({400, 400});
    // Still 1: the inactive button now takes the touch without firing, and the counter below
    // doesn't get it either.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(above.alpha(), 1);

    above.isActive(true);
    phone.tapAt({400, 400});
    EXPECT_EQ(taps, 101);
}

TEST_F(ButtonTest, DisablingItUnderTheFingerKeepsItFromFiring)
{
    auto& button = counter();
    phone.touchDown({400, 400});
    // Called between touch down and touch up, so the state has to be looked at again when the
    // finger lifts. This call also dims the button to 0.7 and prints a line, while a button
    // configured as inactive in the test above keeps an alpha of 1.
    button.setIsActive(false);
    phone.touchUp();
    EXPECT_EQ(taps, 0);
    EXPECT_DOUBLE_EQ(button.alpha(), 0.7);
    EXPECT_THAT(printed, Contains("legady, use .isActive"));
}

TEST_F(ButtonTest, ARippleGrowsToCoverTheButtonAndGoes)
{
    auto& button = counter();
    phone.touchDown({400, 400});
    // Has to stop the test on failure, since front() of an empty list is undefined.
    ASSERT_EQ(button.container()->children().size(), 1U);
    // Refers to a node that removes itself, so it may be read only before the second wait.
    const Node& ripple = *button.container()->children().front();
    phone.wait(300ms);
    // Half the ripple's width is its radius, accepted from 132 to 172. The button is 300 wide, and
    // the next check makes sure that the growing ripple doesn't count towards that.
    EXPECT_NEAR(ripple.boundsInParent().width() / 2, 152, 20);
    EXPECT_EQ(button.width(), 300);
    // Brings the time since the touch to 650 ms, by when the ripple must be gone although the
    // finger is still down.
    phone.wait(350ms);
    EXPECT_TRUE(button.container()->children().empty());
}

TEST_F(ButtonTest, TheDipLastsUntilTheFingerLifts)
{
    auto& button = counter(Look::ios);
    phone.touchDown({400, 400});
    EXPECT_DOUBLE_EQ(button.alpha(), 0.7);
    phone.touchUp();
    EXPECT_EQ(button.alpha(), 1);
}

TEST_F(ButtonTest, RestylingReachesLaterButtonsOfTheToolkitsLookOnly)
{
    // Makes a new button on each call, so it shows the style as it stands at that moment. An empty
    // look means the toolkit's own.
    const auto glyph = [this](std::optional<Look> look) {
        return ui.newButton(scene, {.look = look, .config = {.style = ButtonStyle::back}}).icon();
    };
    const auto before = glyph({});
    ui.setButtonStyle({.config = {.style = ButtonStyle::back}, .icon = {.text = "\uF360", .fontSize = px(34)}});

    // Buttons that exist already keep their glyph, and so do new ones of another look.
    EXPECT_EQ(before->text(), ui.fonts.back.icon);
    EXPECT_EQ(glyph(Look::ios)->text(), ui.fonts.icon.back);
    EXPECT_EQ(glyph({})->text(), "\uF360");
    EXPECT_EQ(glyph({})->fontSize(), px(34));
    // The new style names no font, and the one in use remains: only the given fields are replaced.
    EXPECT_EQ(glyph({})->font(), ui.fonts.icons);

    // Gives a style an image and returns the file that the style then holds. The flat style has no
    // image part, so what it is given is dropped without an error.
    const auto imageOf = [this](ButtonStyle style) {
        ui.setButtonStyle({.config = {.style = style}, .image = {.file = "pin.png", .width = 20, .height = 20}});
        return ui.getButtonSettings(style).image.file;
    };
    EXPECT_EQ(imageOf(ButtonStyle::icon), "pin.png");
    EXPECT_FALSE(imageOf(ButtonStyle::flat)) << "a style gets no part that it lacks";
}

TEST_F(ButtonTest, ReportsAStyleThatTheLookLacksAndAMissingIcon)
{
    EXPECT_THAT([this] { ui.newButton(scene, {.config = {.style = ButtonStyle::settings}}); },
                ThrowsMessage<std::invalid_argument>(StartsWith("This style is not valid. Valid styles: , flat")));
    // The style has to be checked before anything is added, or a failed call would leave remains
    // in the scene.
    EXPECT_TRUE(scene.children().empty());

    // Unlike an unknown style, a missing icon is no exception: the button is made without one and
    // a line is printed.
    EXPECT_FALSE(ui.newButton(scene, {.config = {.style = ButtonStyle::icon}, .icon = {.isActive = false}}).icon());
    EXPECT_THAT(printed, Contains("warrning: icon is required!"));
}

TEST(TvButton, AnswersTheRemoteControl)
{
    // Made by hand because these tests need a TV, while the fixture above runs with its default
    // device.
    TestToolkit tv{DeviceKind::tv};
    int presses = 0;
    auto& button =
        tv.ui.newButton(tv.scene, {.config = {.style = ButtonStyle::standard, .touchCallback = [&] { ++presses; }},
                                   .label = {.text = "ok"}});
    EXPECT_EQ(button.label()->text(), "OK");
    EXPECT_EQ(button.background().width(), tv.px(80) + 3 * tv.px(16));
    // The background stays hidden until the button is hovered, as a remote control has a focus
    // instead of a finger.
    EXPECT_FALSE(button.background().isVisible());

    button.setHover(true);
    button.press();
    EXPECT_TRUE(button.background().isVisible());
    EXPECT_EQ(presses, 1);
}

TEST(TvButton, DrawsAStyleThatOnlyPhonesHaveAsAndroidDoes)
{
    TestToolkit tv{DeviceKind::tv};
    auto& button =
        tv.ui.newButton(tv.scene, {.config = {.style = ButtonStyle::raisedFill}, .label = {.text = "start"}});
    // Capital letters and the height from the settings show that the style is drawn as on Android,
    // though the toolkit runs as a TV.
    EXPECT_EQ(button.label()->text(), "START");
    EXPECT_EQ(button.background().height(), tv.ui.getButtonSettings(ButtonStyle::raisedFill).config.height);
}

using ShadowTest = ToolkitTest;

TEST_F(ShadowTest, ShowsAsASoftEdgeMainlyBelowItsObject)
{
    scene.setPosition(400, 400);
    // A light ground under the shadow, so that darkness can be measured as one minus red. The
    // order matters: ground, shadow, then the object that hides the shadow's middle.
    scene.add<Rect>({.width = 600, .height = 600});
    ui.newShadow(scene, {.width = 200, .height = 200, .radius = 20, .offset = 8, .strokeWidth = 20});
    scene.add<Rect>({.width = 200, .height = 200, .cornerRadius = 20});

    // The object is 200 high around y = 400, so it ends at 300 and 500. The samples at 501, 510
    // and 520 go down from its lower edge, and 298 lies just above the upper one.
    const auto shade = [this](double y) { return 1 - phone.colorAt({400, y}).red; };
    EXPECT_GT(shade(501), 0.2);
    EXPECT_NEAR(shade(510), 0.11, 0.03);
    EXPECT_EQ(shade(520), 0);
    EXPECT_LT(shade(298), 0.03);
}

TEST_F(ShadowTest, DerivesOffsetAndOutlineFromEachOther)
{
    const struct {
        ShadowOptions options;
        double y;
        double strokeWidth;
    } cases[] = {
        {{}, px(2), px(5)},
        {{.offset = 0}, 0, 0},
        {{.offset = 3}, 3, 6},
        {{.strokeWidth = 4}, px(2), 4},
        {{.offset = 3, .anchorY = 0}, 0, 6},
        {{.offset = 3, .anchorY = 1}, 6, 6},
    };
    for (const auto& [options, y, strokeWidth] : cases) {
        const Shadow& shadow = ui.newShadow(scene, options);
        EXPECT_EQ(shadow.y(), y);
        EXPECT_EQ(shadow.strokeWidth(), strokeWidth);
    }
}

} // namespace
} // namespace ui_framework
