/*
 * Checks that the Driver finds things by their visible text and touches them as a person would.
 * Labels write their own height on the stage to the log when tapped, so the log tells which of
 * several similar labels was hit. Waiting happens by running the test phone's loop.
 */
#include "platform/display/text_field.h"
#include "stage_fixture.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Driving : StageFixture {
    Text& label(Group& parent, const std::string& text, double y)
    {
        Text& made = parent.add<Text>({.text = text, .x = 500, .y = y, .fontSize = 30});
        made.onTap([this, y](const TapEvent&) { return log.push_back(std::to_string(static_cast<int>(y))), true; });
        return made;
    }
};

TEST_F(Driving, SeesOnlyWhatACustomerCould)
{
    label(root, "covered", 500);
    // Neither square is centred on the label, but together they hide it.
    square(root, 400, 500);
    square(root, 600, 500);
    label(root, "dimmed", 900);
    square(root, 500, 900).setAlpha(0.5);
    label(root, "below", 5000);
    label(root, "hidden", 100).setAlpha(0);
    // The container is 100 high and the label sits at 200, so it is cut off although it lies on
    // the screen.
    label(root.add<Container>({.width = 100, .height = 100}), "clipped", 200);
    EXPECT_THAT(driver.texts(), ElementsAre("dimmed"));
    // The error lists the texts that could be seen instead.
    EXPECT_THAT([this] { driver.tap("covered"); }, ThrowsMessage<std::runtime_error>(HasSubstr("dimmed")));
}

TEST_F(Driving, PrefersAnExactMatchThenTheTopmostAndWaitsForFreeInput)
{
    label(root, "Żurek", 200);
    label(root, "ŻUREK", 300);
    label(root, "Żurek z jajkiem", 400);
    driver.setInputFreeCheck([this] { return phone.loop().now() > 5s; });
    // Case is ignored, so two labels match in full, and the later one, at 300, lies on top. "jajk"
    // has no full match and falls back to a part of a text.
    driver.tap("żurek");
    driver.tap("jajk");
    EXPECT_THAT(log, ElementsAre("300", "400"));
    EXPECT_GT(phone.loop().now(), 5s);
}

TEST_F(Driving, ScrollsBothWaysAndTypes)
{
    Group& list = root.add<Group>();
    list.add<Rect>({.width = 1080, .height = 8000, .anchorX = 0, .anchorY = 0});
    label(list, "Imię", 100);
    label(list, "Zamów", 7000);
    TextField& field = list.add<TextField>({.x = 500, .y = 100, .width = 400, .height = 80});
    list.onTouch([&, grabbed = 0.0](const TouchEvent& event) mutable {
        if (event.phase == TouchPhase::began)
            grabbed = list.y();
        // The list follows the finger from where it was grabbed. At the limit of -5600 the label
        // at 7000 stands at 1400.
        list.setY(std::clamp(grabbed + event.y - event.yStart, -5600.0, 0.0));
        return true;
    });

    driver.scrollTo("Zamów");
    EXPECT_THAT(driver.texts(), ElementsAre("Zamów"));
    driver.scrollTo("Imię");
    field.setText("Ola");
    // The label lies at the field's own place, and typing replaces the old text.
    driver.type("Imię", "Łucja");
    EXPECT_EQ(field.text(), "Łucja");
}

TEST_F(Driving, HoldsAFingerUntilReleasedAndRefusesAnotherMeanwhile)
{
    label(root, "Zamów", 500);
    label(root, "Anuluj", 900);
    const auto refused = [](const char* why) { return ThrowsMessage<std::runtime_error>(HasSubstr(why)); };

    EXPECT_THAT([this] { driver.release(); }, refused("no finger is down"));
    driver.press("Zamów");
    EXPECT_THAT([this] { driver.tap("Anuluj"); }, refused("still down"));
    EXPECT_THAT([this] { driver.press("Anuluj"); }, refused("still down"));
    // Pressing alone is no tap; the label reports it only after the release.
    EXPECT_TRUE(log.empty());
    driver.release();
    EXPECT_THAT(log, ElementsAre("500"));
    driver.tap("Anuluj");
    EXPECT_THAT(log, ElementsAre("500", "900"));
}

} // namespace
} // namespace platform
