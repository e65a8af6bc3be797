/*
 * Checks scaling, device classification, themes and helper functions against fixed results. Tests
 * of what a device or an option decides build their own `TestPlatform` and `Ui`, since `init` and
 * the device facts are what they vary. Tests of the ready toolkit use the fixture, which has
 * already run `init` with colours and widgets. Pure functions are called as statics and need
 * neither.
 */
#include <stdexcept>

#include "platform/display/shape.h"
#include "toolkit_test.h"
#include "ui_framework/utils/transition_util.h"

namespace ui_framework {
namespace {

using namespace std::chrono_literals;
using platform::Color;
using platform::DeviceKind;
using platform::Size;
using platform::SystemInfo;
using platform::TestPlatform;
using testing::ElementsAre;

// The API level stands before the model, so a case that names a model must spell out the level
// too.
SystemInfo android(double dpi, double width, double height, int apiLevel = 28, std::string model = "Pixel")
{
    return {.model = model, .pixelWidth = width, .pixelHeight = height, .approximateDpi = dpi, .apiLevel = apiLevel};
}

// The identifier travels in `architecture`; no density is given, so sizes must come from other
// facts.
SystemInfo apple(std::string identifier, std::string model = "iPhone")
{
    return {.platform = platform::OperatingSystem::ios,
            .model = model,
            .architecture = identifier,
            .pixelWidth = 750,
            .pixelHeight = 1334};
}

// Sets neither platform nor density, so the model name alone tells the cases apart.
SystemInfo simulated(std::string model)
{
    return {.environment = platform::Environment::simulator, .model = model, .pixelWidth = 750, .pixelHeight = 1334};
}

const SystemInfo windows{.platform = platform::OperatingSystem::win32, .pixelWidth = 800, .pixelHeight = 600};

TEST(Screen, ScalesByDevice)
{
    // A bar is 56 units in whole pixels: at 420 dpi, 56 * 420 / 160 = 147. The first two rows
    // differ only in API level, 28 against 29, which moves the bottom inset from 0 to 132. An
    // unknown or empty Apple identifier gives 112, two pixels per unit.
    const struct {
        SystemInfo info;
        double barHeight;
        double bottomInset;
    } cases[] = {
        {android(420, 1080, 1920), 147, 0},
        {android(420, 1080, 1920, 29), 147, 132},
        {android(213, 800, 1280), 74, 0},
        {android(640, 480, 800), 84, 0},
        {android(160, 800, 1280, 28, "8070"), 84, 0},
        {apple("iPhone10,3"), 162, 139},
        {apple("iPhone11,8"), 112, 96},
        {apple("iPhone13,4"), 179, 154},
        {apple("iPhone14,5"), 162, 0},
        {apple("iPhone7,1"), 157, 0},
        {apple("iPhone10,2"), 112, 0},
        {apple("iPad6,8"), 95, 0},
        {apple("iPad2,5"), 56, 0},
        {apple("unheard of"), 112, 0},
        {apple(""), 112, 0},
        {windows, 73, 0},
    };
    for (const auto& [info, barHeight, bottomInset] : cases) {
        // Names the row in a failure, since all rows share the same two expectations.
        SCOPED_TRACE(info.model + " " + info.architecture + " " + std::to_string(info.approximateDpi.value_or(0)));
        TestPlatform phone{info};
        Ui ui{phone.platform()};
        // The default mode, `automatic`, would give 56 for every row.
        ui.init({.screenScale = ScreenScale::manual});
        EXPECT_EQ(ui.screen.toPx(56), barHeight);
        EXPECT_EQ(ui.screen.getBottomInset(), bottomInset);
    }
}

TEST(Device, IsClassified)
{
    // At 100 dpi, 270 by 585 pixels have a diagonal of about 644 pixels, or 6.4 inches, which
    // counts as 6 and a phone; 273 by 608 give 6.7, which counts as 7 and a tablet.
    const struct {
        SystemInfo info;
        std::string flags;
        int screenSize;
    } cases[] = {
        {android(100, 270, 585), "android phone", 6},
        {android(100, 273, 608), "android tablet", 7},
        {apple("", "iPad Pro"), "ios tablet", 10},
        {apple(""), "ios phone", 4},
        {simulated("KFTT"), "android tablet", 0},
        {simulated("SM-G900S"), "android phone", 0},
        {simulated("AFTV"), "android tv", 0},
        {simulated("anything"), "ios phone", 0},
        {windows, "win", 0},
    };
    for (const auto& [info, flags, screenSize] : cases) {
        TestPlatform phone{info};
        // There is no `init` here: the device facts must be ready once `Ui` is constructed.
        const Ui ui{phone.platform()};
        const Device& device = ui.device;
        // The words of all set flags are joined, so a flag too many fails just as a missing one
        // does.
        const auto word = [](bool flag, std::string name) { return flag ? name : ""; };
        EXPECT_EQ(word(device.isWin, "win") + word(device.isAndroid, "android") + word(device.isIos, "ios") +
                      word(device.isPhone, " phone") + word(device.isTablet, " tablet") + word(device.isTv, " tv"),
                  flags);
        EXPECT_EQ(device.screenSize, screenSize) << flags;
    }
}

TEST(Ui, WithoutOptionsIsBlueUnscaledAndBare)
{
    TestPlatform phone;
    Ui ui{phone.platform()};
    EXPECT_FALSE(ui.isActive());
    ui.init();

    EXPECT_TRUE(ui.isActive());
    EXPECT_EQ(ui.config.primaryColor, Color::fromBytes(33, 150, 243));
    EXPECT_EQ(ui.config.primaryExtraLite, ui.colors.blueExtraLite);
    EXPECT_EQ(ui.config.accentColor, platform::white);
    EXPECT_EQ(ui.screen.toPx(12.4), 12);
    EXPECT_EQ(ui.screen.toPx(12.5), 13);
    // Without the `utf8` plugin only ASCII letters change, so `ż` stays small.
    EXPECT_EQ(ui.string_util.upper("żal"), "żAL");
    // The member `accent` exists, but the palette's table has no colour for it, so the name is
    // unknown until an app adds it.
    EXPECT_FALSE(ui.colors.find("accent"));
    EXPECT_THROW(ui.require(Widget::scrollView), std::logic_error);
}

TEST(Ui, AForcedLookChangesTheFontsButNotThePalette)
{
    TestPlatform phone{DeviceKind::android};
    Ui ui{phone.platform()};
    ui.init({.os = Os::ios, .primaryColor = "teal", .enable = {Widget::informationPopup}});

    // `setOs` only adds flags, so Android stays set beside the forced iOS.
    EXPECT_TRUE(ui.device.isIos && ui.device.isAndroid && ui.config.isIos && ui.config.isAndroid);
    EXPECT_EQ(ui.fonts.subheading.font, platform::systemFontBold);
    EXPECT_EQ(ui.fonts.back.icon, "\uF3CF");
    // This is the gray of the other looks; the iOS one would be 239, 239, 244.
    EXPECT_EQ(ui.colors.gray, Color::fromBytes(189, 189, 189));
    EXPECT_EQ(ui.config.primaryColor, Color::fromBytes(33, 150, 243)) << "for a colour that nobody added";
    EXPECT_FALSE(ui.isEnabled(Widget::informationPopup)) << "without the info block";
}

using Toolkit = ToolkitTest;

TEST_F(Toolkit, WidgetsKeepTheThemeOfStartUp)
{
    struct Style {
        explicit Style(const Theme& theme) : font(theme.fonts.regular), color(theme.colors.red) {}
        std::string font;
        Color color;
    };
    // The fixture has already run `init`, so this black must not reach `Style`.
    ui.addColor("red", platform::black);

    EXPECT_EQ(ui.state<Style>().font, "Roboto-Regular");
    EXPECT_EQ(ui.state<Style>().color, Color::fromBytes(244, 67, 54));
    EXPECT_EQ(ui.config.primaryColorDark, ui.colors.accent);
    EXPECT_EQ(ui.string_util.upper("żółć"), "ŻÓŁĆ");
}

TEST(Helper, MeasuresDistancesToATenthOfAKilometre)
{
    EXPECT_EQ(Helper::distance(GeoPoint{52, 21}, GeoPoint{52, 21}), 0);
    // At latitude 52, 0.01 degrees of longitude are about 0.684 km.
    EXPECT_EQ(Helper::distance(GeoPoint{52, 21}, GeoPoint{52, 21.01}), 0.7);
    EXPECT_EQ(Helper::distance(GeoPoint{52.2297, 21.0122}, GeoPoint{50.0647, 19.945}), 251.8);
}

TEST(Helper, ComparesVersionsPieceByPiece)
{
    // Pieces compare as numbers: 8 is below 10, although "8" sorts after "10" as text.
    EXPECT_EQ(Helper::compareVersions("2.4.8", "2.4.10"), VersionOrder::isLower);
    EXPECT_EQ(Helper::compareVersions("2.5", "2.4.9"), VersionOrder::isHigher);
    EXPECT_EQ(Helper::compareVersions("2.4", "2.4.0"), VersionOrder::isEqual);
    // `4b` is not wholly a number and counts as 0, as does the piece that "2" lacks.
    EXPECT_EQ(Helper::compareVersions("2.4b", "2"), VersionOrder::isEqual);
    EXPECT_THAT(Helper::splitString("1..2", "."), ElementsAre("1", "", "2"));
}

TEST_F(Toolkit, CompletesSizesToARatio)
{
    using enum AspectRatio;
    // 101 * 0.5625 = 56.8 goes up to 57, then each odd side gains a pixel. With `perfect` that
    // last step is left out.
    EXPECT_EQ(ui.helper.ratio({.ratio = sixteenToNine, .width = 101}), (Size{102, 58}));
    EXPECT_EQ(ui.helper.ratio({.ratio = sixteenToNine, .width = 101, .perfect = true}), (Size{101, 57}));
    // 300 * 1.33 = 399, which is odd and becomes 400.
    EXPECT_EQ(ui.helper.ratio({.ratio = fourToThree, .height = 300}), (Size{400, 300}));
    // A square covers an upright screen once its side equals the screen's height.
    EXPECT_EQ(ui.helper.ratio({.width = 100, .height = 100, .perfect = true}), (Size{stage.height(), stage.height()}));
    EXPECT_THROW((void)ui.helper.ratio({.ratio = nineToSixteen}), std::invalid_argument);
}

TEST_F(Toolkit, ScramblesByAShiftModulo255)
{
    ui.helper.cryptKey = "\x05";
    // The one-byte key shifts by 5: `a` becomes `f`, and 254 + 5 = 259 wraps to 4.
    EXPECT_EQ(ui.helper.crypt("ab\xFE", {}, CryptMode::scramble), "fg\x04");
    EXPECT_EQ(ui.helper.crypt("a", "zzz", CryptMode::scramble), "\xF7") << "a sum of 366 shifts by 150";
    EXPECT_EQ(ui.helper.crypt(ui.helper.crypt("zażółć", "key", CryptMode::scramble), "key", CryptMode::unscramble),
              "zażółć");
}

TEST_F(Toolkit, MeasuresTextAndRemembersItByKey)
{
    const std::string& font = ui.fonts.regular;
    const double twoLines = ui.helper.getRowsHeight(30, font, 2, "two");
    // Without a key the text is measured and its height stored as "temp", which the next line
    // reads back for a different text.
    EXPECT_EQ(ui.helper.getTextHeight("pierogi ruskie", 30, font, 130), twoLines);
    EXPECT_EQ(ui.helper.getTextHeight("x", 30, font, 130, "temp"), twoLines);
    EXPECT_LT(ui.helper.getTextHeight("x", 30, font, 130), twoLines);
}

TEST_F(Toolkit, TrimsATextToAWidthWithoutATrailingComma)
{
    auto& text = scene.add<platform::Text>({.text = "Żurek, ...", .fontSize = 30});
    // Just enough room for the first word, its comma and the dots, so the cut falls behind the
    // comma.
    const double width = text.width() + 1;
    text.setText("Żurek, pierogi i kompot");
    StringUtil::trim(text, width);
    EXPECT_EQ(text.text(), "Żurek...");

    // A wider limit brings nothing back, as the node holds only the trimmed text.
    StringUtil::trim(text, 1000);
    EXPECT_EQ(text.text(), "Żurek...");
    EXPECT_EQ(StringUtil::upperFirst("ok"), "Ok");
    EXPECT_EQ(StringUtil::upperFirst("żal"), "żal");
}

TEST_F(Toolkit, AColourFadeThatEndsStopsTheOthersOfItsTag)
{
    auto& quick = scene.add<platform::Rect>({});
    auto& slow = scene.add<platform::Rect>({});
    transition_util::start(quick, {.startColor = platform::black, .endColor = platform::white, .time = 100ms});
    // Neither fade names a tag, so they share the default one. The end of `quick` at 100 ms stops
    // `slow` at 100 / 400 = 0.25 of its way.
    transition_util::start(slow, {.startColor = platform::black, .endColor = platform::white, .time = 400ms});
    // Longer than both fades, so `slow` would be white by now if it had not been stopped.
    phone.wait(1s);

    EXPECT_EQ(std::get<Color>(quick.fill()), platform::white);
    EXPECT_NEAR(std::get<Color>(slow.fill()).red, 0.25, 0.05);
}

} // namespace
} // namespace ui_framework
