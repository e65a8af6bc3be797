/*
 * Checks what reaches the screen by building a small scene and reading single pixels back through
 * the driver. Other tests ask when a new frame is needed, how much texture memory is held and how
 * large a text would be. Pictures are generated as PNG files in the temporary directory, so each
 * scene knows its exact colours and edges. Sample points sit just inside or outside a computed
 * edge, so a change to a size or position means working them out again.
 */
#include <thread>

#include "platform/core/utf8.h"
#include "platform/display/picture.h"
#include "stage_fixture.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr Color red{1, 0, 0};
constexpr Color yellow{1, 1, 0};

struct Painting : StageFixture {
    FileName storePicture(const std::string& name, int side, Color color)
    {
        const FileName file{name, Directory::temporary};
        phone.files().write(file, pngBytes(side, side, color));
        return file;
    }

    bool needsPaintingAfter(const std::function<void()>& change)
    {
        // Painting first clears any need left by earlier steps, so the answer reflects this change
        // alone. The scene itself carries over from one call to the next.
        phone.paintFrame();
        change();
        return phone.surface().needsPainting();
    }
};

TEST_F(Painting, MultipliesAlphasAndClipsToNestedContainers)
{
    Container& outer = root.add<Container>({.x = 500, .y = 500, .width = 100, .height = 400});
    Container& inner = outer.add<Container>({.width = 400, .height = 100});
    square(inner, 0, 0).setFill(red.withAlpha(0.5));
    outer.setAlpha(0.5);
    // The containers overlap only from 450 to 550 both ways, although the square reaches from 400
    // to 600. Red is 0.5 * 0.5 = 0.25 there; the two points at 560 each lie inside one container
    // and outside the other.
    EXPECT_NEAR(driver.colorAt({500, 500}).red, 0.25, 0.01);
    EXPECT_EQ(driver.colorAt({560, 500}), black);
    EXPECT_EQ(driver.colorAt({500, 560}), black);
}

TEST_F(Painting, CentresAGradientStrokeOnTheEdge)
{
    Rect& rect = square(root);
    rect.setStroke(Gradient{red, yellow});
    rect.setStrokeWidth(20);
    // The edge is at 400 and the stroke is 20 wide, so it covers 390 to 410: 388 is outside, 392
    // is stroke and 412 is fill.
    EXPECT_EQ(driver.colorAt({500, 388}), black);
    EXPECT_NEAR(driver.colorAt({500, 392}).green, 0, 0.05);
    EXPECT_NEAR(driver.colorAt({500, 608}).green, 1, 0.05);
    EXPECT_EQ(driver.colorAt({500, 412}), white);
}

TEST_F(Painting, JoinsTheEndsOfALargeRoundedBoxToItsMiddleWithoutASeam)
{
    root.add<Rect>({.x = 500, .y = 500, .width = 800, .height = 600, .cornerRadius = 40.5, .fill = red.withAlpha(0.5)});
    // The rounded ends meet the middle at 200 + 40.5 = 240.5 and 800 - 40.5 = 759.5, hence the
    // rows on both sides of each join. Half transparent red shows an overlap as 0.75 and a gap as
    // less than 0.5.
    for (const double y : {200, 240, 241, 500, 758, 759, 799})
        EXPECT_NEAR(driver.colorAt({500, y}).red, 0.5, 0.01) << y;
    for (const Point outside : {Point{105, 205}, Point{895, 795}, Point{500, 199}, Point{500, 800}})
        EXPECT_EQ(driver.colorAt(outside), black);
}

TEST_F(Painting, StretchesRoundsAndTintsAPictureToldByItsContent)
{
    // The bytes are PNG in spite of the .jpg name.
    const FileName file = storePicture("photo.jpg", 10, yellow);
    EXPECT_EQ(stage.pictureSize(file), (Size{10, 10}));
    root.add<Picture>(
        {.file = file, .x = 500, .y = 500, .width = 200, .height = 200, .cornerRadius = 900, .tint = {1, 0, 1}});
    // A radius of 900 is cut down to half the side, 100, which gives a circle: 95 above the centre
    // is inside, 90 away both ways is not. Yellow times the tint leaves only red.
    EXPECT_EQ(driver.colorAt({500, 405}), red);
    EXPECT_EQ(driver.colorAt({410, 410}), black);

    phone.files().write(file, "<html>not found</html>");
    // The size follows the file's present content, not what was read before.
    EXPECT_FALSE(stage.pictureSize(file));
    EXPECT_FALSE(root.add<Picture>({.file = file}).isReadable());
}

TEST_F(Painting, HoldsABoundedAmountOfPictures)
{
    for (int index = 0; index < 60; ++index) {
        root.removeChildren();
        // A new name each round means that no earlier picture can be used again.
        root.add<Picture>({.file = storePicture(std::to_string(index), 4, red), .width = 1000, .height = 1000});
        phone.paintFrame();
    }
    EXPECT_LT(stage.textureMemoryUsed(), 32u << 20);
}

TEST_F(Painting, ShowsALargePhotoOnceAnotherThreadHasDecodedIt)
{
    root.add<Picture>({.file = storePicture("large", 800, red), .x = 500, .y = 500});
    EXPECT_EQ(phone.paintFrame({500, 500}, PictureDecoding::background), black);
    while (phone.loop().nextDue()) {
        // The phone's clock is simulated, so advancing it gives the decoding thread no real time;
        // yielding does.
        std::this_thread::yield();
        phone.advance(17ms);
    }
    EXPECT_TRUE(phone.surface().needsPainting());
    EXPECT_EQ(phone.paintFrame({500, 500}, PictureDecoding::background), red);
}

TEST_F(Painting, IsAskedForOnlyWhenSomethingVisibleChanges)
{
    Rect& rect = square(root);
    Group& hidden = root.add<Group>();
    hidden.setVisible(false);
    Text& text = root.add<Text>({.text = "1", .x = 100, .y = 100});

    EXPECT_FALSE(needsPaintingAfter([&] { rect.setX(500); }));
    EXPECT_FALSE(needsPaintingAfter([&] { square(hidden).setFill(red); }));
    EXPECT_TRUE(needsPaintingAfter([&] { text.setText("2"); }));
    // Leaving the screen changes what was visible at the old place, while the next move, from 9000
    // to 8000, happens wholly out of sight.
    EXPECT_TRUE(needsPaintingAfter([&] { rect.setY(9000); }));
    EXPECT_FALSE(needsPaintingAfter([&] { rect.setY(8000); }));
    EXPECT_TRUE(needsPaintingAfter([&] { hidden.setVisible(true); }));
    EXPECT_TRUE(needsPaintingAfter([&] { hidden.remove(); }));
    EXPECT_FALSE(phone.loop().nextDue());
}

TEST_F(Painting, MeasuresWrapsAndCutsOffText)
{
    const auto measure = [this](std::string text, std::optional<double> width = {},
                                std::string font = "Quicksand-Regular") {
        return stage.measure({.text = std::move(text), .width = width, .font = std::move(font), .fontSize = 40});
    };
    const Size word = measure("Margherita");
    EXPECT_EQ(measure(""), (Size{0, word.height}));
    EXPECT_EQ(measure("Margherita\nMargherita"), (Size{word.width, 2 * word.height}));
    EXPECT_EQ(measure("Margherita", word.width), word);
    // There is no space to break at, so the word itself is split over two lines.
    EXPECT_EQ(measure("Margherita", word.width * 0.7).height, 2 * word.height);
    EXPECT_EQ(measure("🍕").height, word.height);
    // Tags are measured as ordinary characters, not taken as markup.
    EXPECT_GT(measure("<b>Margherita</b>").width, word.width + 40);
    EXPECT_NE(measure("Margherita", {}, "Quicksand-SemiBold"), word);
    EXPECT_NE(measure("Margherita", {}, "Quicksand-SemiBold"), measure("Margherita", {}, "Quicksand-Bold"));
    // An unknown font falls back to the system font, which is why the icon check below compares
    // against one.
    EXPECT_EQ(measure("Margherita", {}, "unknown"), measure("Margherita", {}, std::string{systemFont}));
    const std::string basketIcon = utf8::encode(0xf3f8);
    EXPECT_NE(measure(basketIcon, {}, "ionicons"), measure(basketIcon, {}, "unknown")) << "the icon font is missing";

    Text& text =
        root.add<Text>({.text = "I\nI", .x = 500, .y = 500, .anchorY = 0, .font = "system-bold", .fontSize = 200});
    const Point secondLine{500, 500 + text.height() * 0.75};
    EXPECT_EQ(driver.colorAt(secondLine), white);
    text.setColor(red);
    EXPECT_EQ(driver.colorAt(secondLine), red);
    text.setHeight(text.height() / 2);
    EXPECT_EQ(driver.colorAt(secondLine), black);
}

} // namespace
} // namespace platform
