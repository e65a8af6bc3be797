/*
 * Checks the services that need no drawing: text encoding, files, clocks and random numbers. Tests
 * that need a phone take it from the stage fixture, whose simulated clock starts at a fixed
 * moment, so local times can be written out in full. The others call the functions directly.
 */
#include <filesystem>
#include <limits>
#include <set>
#include <vector>

#include "platform/core/encoding.h"
#include "platform/core/utf8.h"
#include "platform/services/random.h"
#include "platform/services/zoned_clock.h"
#include "stage_fixture.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Services = StageFixture;

TEST(Characters, AreCountedAndConvertedWhole)
{
    EXPECT_EQ(utf8::upper("zażółć"), "ZAŻÓŁĆ");
    EXPECT_EQ(utf8::length("żó🍕"), 3u);
    // Positions count characters, not bytes: skip one, then take two, although ó has two bytes and
    // the pizza four.
    EXPECT_EQ(utf8::slice("żó🍕x", 1, 2), "ó🍕");
    EXPECT_EQ(utf8::slice("żó", 5), "");
    EXPECT_EQ(utf8::encode(U'🍕'), "🍕");
    EXPECT_EQ(percentEncode("ł &~"), "%C5%82%20%26~");
    // A percent sign without two hex digits after it is kept as it stands, also at the end of the
    // text.
    EXPECT_EQ(percentDecode("%C5%82 100% %zz%4"), "ł 100% %zz%4");
    EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(Services, FilesArePrivateAndStayInTheirDirectory)
{
    using std::filesystem::perms;
    Files& files = phone.files();
    const FileName saved{"saved.json", Directory::documents};
    ASSERT_TRUE(files.write(saved, "old"));
    ASSERT_TRUE(files.write(saved, "new"));
    EXPECT_EQ(files.read(saved), "new");
    EXPECT_EQ(std::filesystem::status(*files.path(saved)).permissions(), perms::owner_read | perms::owner_write);
    // Overwriting leaves no second file behind in the directory.
    EXPECT_THAT(files.list(Directory::documents), ElementsAre("saved.json"));

    for (const std::string& name :
         {std::string{"../documents/saved.json"}, *files.path(saved), std::string{"a\0b", 3}, std::string{}}) {
        EXPECT_FALSE(files.write({name, Directory::temporary}, "x")) << name;
        EXPECT_FALSE(files.read({name, Directory::temporary})) << name;
    }
    EXPECT_FALSE(files.write({"new.png"}, "x"));
}

TEST_F(Services, TheWallClockKnowsItsZoneAndCarriesOver)
{
    TestClock& clock = phone.clock();
    phone.advance(90s);
    EXPECT_EQ(clock.localNow(), (LocalTime{2024, 6, 12, 12, 1, 30, 4}));
    // Fields beyond their range carry over: hour 24 is midnight of 1 January, and 61 minutes more
    // make 01:01. The last field is the weekday, with Sunday as 1.
    EXPECT_EQ(clock.toLocal(clock.fromLocal({2024, 12, 31, 24, 61})), (LocalTime{2025, 1, 1, 1, 1, 0, 4}));
    // 32 March is 1 April, and the day before it lost an hour to summer time.
    EXPECT_EQ(clock.fromLocal({2024, 3, 32}) - clock.fromLocal({2024, 3, 31}), 23h);
    // 02:30 was skipped that night, so it lands an hour later.
    EXPECT_EQ(clock.toLocal(clock.fromLocal({2024, 3, 31, 2, 30})), (LocalTime{2024, 3, 31, 3, 30, 0, 1}));
    clock.setZone("UTC");
    EXPECT_EQ(clock.localNow().hour, 10);
}

TEST_F(Services, AZonedClockTellsAnotherClocksTimeInItsOwnZone)
{
    TestClock& clock = phone.clock();
    clock.setZone("America/New_York");
    const ZonedClock warsaw{clock, "Europe/Warsaw"};
    phone.advance(90s);
    // Both clocks share one instant; only the local reading differs, 12 in Warsaw and 6 in New
    // York.
    EXPECT_EQ(warsaw.now(), clock.now());
    EXPECT_EQ(warsaw.localNow(), (LocalTime{2024, 6, 12, 12, 1, 30, 4}));
    EXPECT_EQ(clock.localNow().hour, 6);
    EXPECT_TRUE(SystemClock::knowsZone("Europe/London"));
    EXPECT_FALSE(SystemClock::knowsZone("Europe/Atlantis"));
    EXPECT_THROW((ZonedClock{clock, "Europe/Atlantis"}), std::invalid_argument);
}

std::vector<int> draws(Random& random)
{
    std::vector<int> numbers(8);
    for (int& number : numbers)
        number = random.between(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return numbers;
}

TEST(RandomNumbers, ComeFromTheSystemUnlessATestSeedsThem)
{
    // Two phones that start at one moment share nothing but the moment.
    Random phone = Random::fromSystem();
    Random otherPhone = Random::fromSystem();
    EXPECT_NE(draws(phone), draws(otherPhone));

    Random seeded{7};
    // Seeding starts the sequence afresh, whatever was drawn before.
    phone.seed(7);
    EXPECT_EQ(draws(phone), draws(seeded));
}

TEST(RandomNumbers, CoverTheirRangeAndNoMore)
{
    for (Random random : {Random{1}, Random::fromSystem()}) {
        std::set<int> seen;
        for (int turn = 0; turn < 200; ++turn)
            seen.insert(random.between(-1, 1));
        EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
        EXPECT_EQ(random.between(5, 5), 5);
        EXPECT_THROW((void)random.between(2, 1), std::invalid_argument);
    }
}

} // namespace
} // namespace platform
