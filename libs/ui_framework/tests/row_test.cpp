/*
 * Checks how rows, switches and progress bars turn their options into drawn parts, sizes and
 * callbacks. The tests create a control on the fixture's scene, act on it with the simulated phone
 * or its own setters, and read back its children, geometry or recorded events. Controls that
 * animate are given time through phone.wait before their final size or position is read.
 */
#include "toolkit_test.h"
#include "ui_framework/ui/progress_bar.h"
#include "ui_framework/ui/row.h"

namespace ui_framework {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::ThrowsMessage;

using RowTest = ToolkitTest;

TEST_F(RowTest, DrawsATitleOnlyWhenAskedAndInTheToolkitsOwnFont)
{
    // Text alone is not enough: without isActive the title is never made and title() is empty.
    EXPECT_FALSE(ui.newRow(scene, {.title = {.text = "zamów"}}).title());

    const Row& row =
        ui.newRow(scene, {.config = {.width = 300}, .title = {.isActive = true, .text = "zamów", .upper = true}});
    // The upper-casing has to handle letters outside ASCII, here ó to Ó.
    EXPECT_EQ(row.title()->text(), "ZAMÓW");
    EXPECT_EQ(row.title()->font(), "Roboto-Regular");
    // The configured width of 300 does not narrow the title, which takes the stage's width less 16
    // units on either side.
    EXPECT_EQ(row.title()->width(), stage.width() - 2 * px(16));
}

TEST_F(RowTest, ADescriptionMakesItTallerAndTheTextsAreCentredTogether)
{
    const Row& row = ui.newRow(scene, {.config = {.style = RowStyle::settings},
                                       .title = {.isActive = true},
                                       .description = {.isActive = true, .text = "opis"},
                                       .button = {.isActive = true}});
    // The description adds 15 units to the 64 of a settings row, which gives 79, and the button's
    // background takes half of the result.
    EXPECT_EQ(row.height(), px(64) + px(15));
    EXPECT_EQ(row.button()->background().height(), row.height() / 2);
    EXPECT_NEAR(row.button()->contentBounds().right, stage.width() / 2, 0.01);
    // Equal and opposite edges mean the pair is centred on zero: a title top at -20 goes with a
    // description bottom at 20.
    EXPECT_NEAR(row.title()->contentBounds().top, -row.description()->contentBounds().bottom, 0.01);

    const Row& category = ui.newRow(
        scene, {.look = Look::ios, .config = {.style = RowStyle::settingsCategory}, .description = {.isActive = true}});
    // A category row keeps its 36 units even with an active description.
    EXPECT_EQ(category.height(), px(36));
}

TEST_F(RowTest, AButtonHidesTheArrowOfItsOwnRowOnly)
{
    RowOptions options{.look = Look::ios, .config = {.style = RowStyle::settings, .x = stage.centerX(), .y = 400}};
    options.button.isActive = true;
    ui.newRow(scene, options);
    // This has to be asked before the second row is drawn, because that row puts an arrow on the
    // same screen.
    EXPECT_FALSE(phone.shows(ui.fonts.icon.arrow_right));

    options.button.isActive = false;
    ui.newRow(scene, options);
    EXPECT_TRUE(phone.shows(ui.fonts.icon.arrow_right));
}

TEST_F(RowTest, OnlyTheActionsStyleDrawsBothSwitchAndButton)
{
    RowOptions options{.switchControl = SwitchOptions{.isOn = true}, .button = {.isActive = true}};
    // The options ask for both controls, but the default style keeps the switch and drops the
    // button.
    const Row& plain = ui.newRow(scene, options);
    EXPECT_TRUE(plain.switchControl()->isOn());
    EXPECT_FALSE(plain.button());

    options.config.style = RowStyle::withActions;
    const Row& actions = ui.newRow(scene, options);
    EXPECT_GT(actions.button()->x(), actions.switchControl()->x());
}

TEST_F(RowTest, FiresHoweverFarTheFingerWentAndSwallowsTouchesWhileInactive)
{
    std::vector<double> starts;
    const RowOptions options{
        .config = {.y = 400, .touchCallback = [&](const TouchEvent& touch) { starts.push_back(touch.xStart); }}};
    ui.newRow(scene, options);
    // Both rows share one callback and one place, with the later row on top. The first drag begins
    // on it at x 120 and fires though it ends far below; the second only ends there and does not.
    // Once inactive, the top row still takes the tap, or the row beneath would add 150.
    Row& above = ui.newRow(scene, options);
    phone.drag({120, 400}, {300, 1200});
    phone.drag({300, 1200}, {120, 400});
    above.setIsActive(false);
    phone.tapAt({150, 400});
    EXPECT_THAT(starts, testing::ElementsAre(120));
}

TEST_F(RowTest, RestylingNeedsAStyleAndALookAndChangesOnlyThat)
{
    constexpr auto category = RowStyle::settingsCategory;
    EXPECT_THAT([this] { ui.setRowSettings({.look = Look::ios}); }, ThrowsMessage<std::exception>("style is required"));
    EXPECT_THAT([this] { ui.setRowSettings({.config = {.style = category}}); },
                ThrowsMessage<std::exception>("row: setStyle. provide, isTv, isAndroid, isIos"));

    ui.setRowSettings({.look = Look::ios, .config = {.style = category, .color = white.withAlpha(0)}});
    // Options not named in the call keep their values, so the line is still active, and the
    // category style of the default look keeps its own colour and height.
    const RowOptions& ios = ui.getRowSettings(category, Look::ios);
    EXPECT_EQ(ios.config.color, white.withAlpha(0));
    EXPECT_EQ(ios.line.isActive, true);
    EXPECT_EQ(ui.getRowSettings(category).config.color, transparent);
    EXPECT_EQ(ui.getRowSettings(category).config.height, px(44));
}

using SwitchTest = ToolkitTest;

TEST_F(SwitchTest, ATouchTogglesOnceAndTheLastStateWins)
{
    std::vector<bool> states;
    auto& control = ui.newSwitch(scene, {.look = Look::ios, .x = 400, .y = 400, .touchCallback = [] { FAIL(); }});
    // The new callback replaces the one given at creation, which would fail the test if it ran.
    control.setTouchCallback([&](const SwitchEvent& event) { states.push_back(event.isOn); });
    const Node& knob = *control.children().back();
    // The knob's distance from the middle in design units: 52 / 2 - 14 - 2 = 10, to the left when
    // off and to the right when on.
    const double reach = px(52) / 2 - px(14) - px(2);
    EXPECT_EQ(knob.x(), -reach);

    control.toggle();
    phone.wait(100ms);
    phone.tapAt({400, 400});
    phone.tapAt({400, 400});
    phone.wait(400ms);
    // toggle() turns the switch on without reporting it, so the first tap reports off and the
    // second on.
    EXPECT_THAT(states, testing::ElementsAre(false, true));
    EXPECT_EQ(knob.x(), reach);
    EXPECT_EQ(control.background().fill(), Paint{ui.colors.green});
    EXPECT_TRUE(control.background().isReadable());
}

using ProgressBarTest = ToolkitTest;

TEST_F(ProgressBarTest, FillsLinearlyInTheAppsColour)
{
    ui.progressBar.set({.progressColor = ui.colors.primary});
    const auto& bar = ui.newProgressBar(scene, {.progress = 1, .transitionTime = 4100ms, .width = 401});
    EXPECT_EQ(bar.fill().fill(), Paint{ui.colors.primary});
    phone.wait(2050ms);
    // Half of the 4100 ms gives half of 401, about 200.5. The next wait brings the total to 4150
    // ms, past the end, so the width is then exact.
    EXPECT_NEAR(bar.fill().width(), 201, 4);
    phone.wait(2100ms);
    EXPECT_EQ(bar.fill().width(), 401);
}

TEST_F(ProgressBarTest, HidesAtZeroAndRefusesWhatIsNoFraction)
{
    auto& bar = ui.newProgressBar(scene, {.progress = 1.5, .width = 200});
    // A fraction out of range at creation leaves the fill hidden, while the same value passed to
    // setProgress throws.
    EXPECT_FALSE(bar.fill().isVisible());
    EXPECT_THAT([&] { bar.setProgress(1.5); }, ThrowsMessage<std::exception>("Progress has to be between 0 and 1"));

    bar.setProgress(1, 1s);
    // The second call takes over from the one-second fill to 1, so the bar ends at 0.25 * 200 = 50
    // instead of 200.
    bar.setProgress(0.25);
    phone.wait(1s);
    EXPECT_TRUE(bar.fill().isVisible());
    EXPECT_EQ(bar.fill().width(), 50);
}

} // namespace
} // namespace ui_framework
