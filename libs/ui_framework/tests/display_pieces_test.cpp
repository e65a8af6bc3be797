/*
 * Checks the toolkit's smaller pieces: slider, card, clock, table row and tile. Each is made
 * through ui or added to the scene, then dragged, tapped or given time on the simulated device,
 * and judged by its geometry, its callbacks or the pixels shown. Waits run on simulated time, so
 * minutes pass without delay and exact moments can be checked. The tile tests run as a TV with
 * automatic scaling, the others with the fixture's defaults.
 */
#include "toolkit_test.h"
#include "ui_framework/ui/card.h"
#include "ui_framework/ui/clock.h"
#include "ui_framework/ui/slider.h"
#include "ui_framework/ui/tableview_row.h"
#include "ui_framework/ui/tile.h"

namespace ui_framework {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

class SliderTest : public ToolkitTest {
protected:
    // Takes the knob 5 pixels beside its centre and lets go 200 pixels below. Neither may count:
    // the progress has to follow the horizontal distance alone, and the knob must not jump to the
    // finger.
    void dragKnobBy(double distance)
    {
        const Point knob = slider.circleGroup().contentBounds().center();
        phone.drag({knob.x + 5, knob.y}, {knob.x + 5 + distance, knob.y + 200});
    }

    void listen()
    {
        slider.setTouchCallback([this](const SliderEvent& event) { reported.push_back(event.progress); });
    }

    // A starting progress of 1.2 is out of range and leaves the slider at 0 without an exception,
    // whereas setProgress throws for the same value. The tests below count from that 0.
    Slider& slider = ui.newSlider(scene, {.progress = 1.2, .x = 500, .y = 500, .width = 300});
    std::vector<double> reported;
};

TEST_F(SliderTest, ReportsHundredthsWhenADragEnds)
{
    listen();
    // A second callback is ignored, so this one fails the test if it ever runs.
    slider.setTouchCallback([] { FAIL() << "the first callback stays"; });
    // The track is 300 wide, so 100 pixels give 0.333, reported as 0.33. Another 400 would pass
    // the end and stop at 1, and 600 back stop at 0. Three drags give three reports, as nothing is
    // reported on the way.
    for (const double distance : {100, 400, -600})
        dragKnobBy(distance);
    EXPECT_THAT(reported, ElementsAre(0.33, 1, 0));
    EXPECT_EQ(slider.circle().xScale(), 1);
}

TEST_F(SliderTest, MovesOnlyByItsKnobWhileActiveAndListenedTo)
{
    // Three drags that must do nothing: one before there is a callback, one that starts on the
    // track while the knob stands at 350, and one while inactive.
    dragKnobBy(100);
    listen();
    phone.drag({600, 500}, {640, 500});
    slider.setIsActive(false);
    dragKnobBy(100);
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_EQ(slider.progress(), 0);
}

TEST_F(SliderTest, IsSetWithinItsRangeOnly)
{
    slider.setProgress(0.5);
    // The knob's position counts from the middle of the track, so 0.5 is 0 and an empty slider is
    // -150, half of 300 to the left.
    EXPECT_EQ(slider.circleGroup().x(), 0);
    EXPECT_EQ(slider.fill().width(), 150);
    EXPECT_THAT([&] { slider.setProgress(1.2); },
                ThrowsMessage<std::exception>(StrEq("Progress has to be between 0 and 1")));
    slider.setProgress(0);
    EXPECT_EQ(slider.circleGroup().x(), -150);
    // At zero the fill keeps a width of 1 and doesn't vanish.
    EXPECT_EQ(slider.fill().width(), 1);
}

using DisplayPieces = ToolkitTest;

TEST_F(DisplayPieces, CardGrowsWithItsContent)
{
    EXPECT_EQ(ui.newCard(scene, {}).background().height(), px(16));
    EXPECT_EQ(ui.newCard(scene, {.isActive = false}).alpha(), 0.8);

    const Card& card = ui.newCard(scene, {.x = 200, .y = 20, .title = "Pizza"});
    // The title is the card's last child, which this line depends on.
    const Node& title = *card.children().back();
    EXPECT_EQ(title.contentBounds().top, px(20) + px(24));
    // The height is the space above the title, the title itself and the same px(16) that an empty
    // card has.
    EXPECT_EQ(card.background().height(), px(24) + title.height() + px(16));
}

TEST_F(DisplayPieces, CardButtonsOfAnyWidthStandSideBySide)
{
    const Card& card = ui.newCard(scene, {.look = Look::ios,
                                          .width = 800,
                                          .buttons = {{"wide", {.config = {.width = 400, .height = 100}}},
                                                      {"narrow", {.config = {.width = 200, .height = 100}}}}});
    const double top = px(16) * 1.25 + px(4);
    // The card is 800 wide around 0, so its left edge is at -400. The first button reaches from
    // there to 0, and the second starts where the first ends, whatever their widths.
    EXPECT_EQ(card.buttons().at("wide")->boundsInParent(), (Bounds{-400, top, 0, top + 100}));
    EXPECT_EQ(card.buttons().at("narrow")->boundsInParent(), (Bounds{0, top, 200, top + 100}));
}

TEST_F(DisplayPieces, ClockRefreshesEveryMinuteFromItsMaking)
{
    // Ten seconds before a full minute, to tell a refresh on the minute from one that counts from
    // the making. After 59 seconds the time is 9:08:49 and the clock still shows 9:07; one second
    // later it refreshes.
    testPlatform.clock().setLocal({.year = 2024, .hour = 9, .minute = 7, .second = 50});
    ui.clock.setStyle({.x = 300, .y = 300});
    ui.clock.create(scene, {});
    phone.wait(59s);
    EXPECT_TRUE(phone.shows("9:07") && !phone.shows("09:07"));
    phone.wait(1s);
    EXPECT_TRUE(phone.shows("9:08"));
}

TEST_F(DisplayPieces, TableviewRowDrawsItsLayout)
{
    using enum TableviewRowStyle;
    // Adds a row and counts its children, so each drawn part counts as one. The title is optional
    // here to allow a row without one.
    const auto partsOf = [this](TableviewRowStyle style, std::optional<std::string> title) {
        return scene.add<TableviewRow>(ui, {style, 600, title, "Ser", "https://cdn.test/a.png"}).children().size();
    };
    EXPECT_EQ(partsOf(singleLine, "Pizza"), 1);
    // This layout is accepted but draws nothing, even with a title.
    EXPECT_EQ(partsOf(twoLine, "Pizza"), 0);
    EXPECT_EQ(partsOf(imageTwoLine, "Pizza"), 3);
    // A missing title is an error for this layout and not an empty line.
    EXPECT_THROW(partsOf(imageTwoLine, {}), std::invalid_argument);
}

class TileTest : public ToolkitTest {
protected:
    // The sizes expected below are screen pixels under this scaling; another device or scale would
    // change them.
    TileTest() : ToolkitTest(DeviceKind::tv, ScreenScale::automatic) {}
};

TEST_F(TileTest, SizesFollowTheScreen)
{
    // The image is as wide as its panel. The height left under it is 45 for default, 40 for vod
    // and none for banner_small.
    for (const auto& [style, panel, image] :
         {std::tuple{"default", Size{460, 304}, Size{460, 259}}, std::tuple{"vod", Size{300, 490}, Size{300, 450}},
          std::tuple{"banner_small", Size{460, 259}, Size{460, 259}}}) {
        const TileOptions& settings = ui.getTileSettings({.config = {.style = style}});
        EXPECT_EQ((Size{*settings.config.width, *settings.config.height}), panel) << style;
        EXPECT_EQ((Size{*settings.image.width, *settings.image.height}), image) << style;
    }
}

TEST_F(TileTest, CachesItsPictureUnderItsTitle)
{
    // The answer has to be in place before the tile is made, because making it starts the
    // download.
    testPlatform.http().answer("GET", "poster.png", pngBytes(4, 4, {1, 0, 0}));
    ui.newTile(scene, {.config = {.x = 500, .y = 500},
                       .image = {.fileName = "https://cdn.test/poster.png"},
                       .title = {.text = "Rejs"}});
    phone.wait(50ms);
    EXPECT_TRUE(testPlatform.files().exists({"Rejs_image.png", Directory::temporary}));
    // The picture has just 4 by 4 pixels, so red at 100 pixels above the tile's position shows
    // that it was stretched over the image area.
    EXPECT_EQ(phone.colorAt({500, 400}), (Color{1, 0, 0}));
}

TEST_F(TileTest, KeepsItsFirstCallbackAndSwallowsTouchesWhileInactive)
{
    int chosen = 0;
    // Lies behind the tile and fails the test for any touch that the tile lets through, also while
    // it is inactive.
    scene.onTouch([](const TouchEvent&) {
        ADD_FAILURE() << "a touch went through";
        return true;
    });
    Tile& tile = ui.newTile(scene, {.config = {.x = 500, .y = 500, .touchCallback = [&] { ++chosen; }}});
    tile.setTouchCallback([&] { chosen += 10; });
    // A travel of 1000 pixels still counts as a choice; unlike a button, the tile sets no limit
    // here. The final 1 comes from this drag: the second callback would have added 10, and the
    // inactive tap adds nothing.
    phone.drag({500, 500}, {1500, 500});
    tile.setIsActive(false);
    phone.tapAt({500, 500});
    EXPECT_EQ(chosen, 1);
}

TEST_F(TileTest, KnowsOnlyItsOwnAndAddedStyles)
{
    const TileOptions round{.config = {.style = "round", .renderer = "round"}};
    const auto drawRound = [](Tile& tile, const TileOptions&) { tile.add<Circle>({.radius = 40}); };
    const auto failsWith = [](const char* message) { return ThrowsMessage<std::exception>(StrEq(message)); };

    EXPECT_THAT([&] { ui.newTile(scene, round); },
                failsWith("This style is not valid. Valid styles: banner_small, default, vod, "));
    EXPECT_THAT([&] { std::ignore = ui.getTileSettings(round); }, failsWith("This style is not defined!"));
    // Checked before the style is added, so these lines come from the two failed calls above.
    EXPECT_THAT(printed, ElementsAre("android tv style", "round"));
    EXPECT_THAT([&] { ui.extendTile(drawRound, {}); }, failsWith("You have to provide at least style name"));

    ui.extendTile(drawRound, round);
    // The style gives no width, so the tile takes that of what was drawn: a circle of radius 40 is
    // 80 wide.
    EXPECT_EQ(ui.newTile(scene, {.config = {.style = "round"}}).config().width, 80);
}

} // namespace
} // namespace ui_framework
