#include <nlohmann/json.hpp>

#include "framework_test.h"
#include "platform/testing/scratch_directory.h"

namespace app_framework {
namespace {

using nlohmann::json;
using platform::Directory;

using JsonFilesTest = FrameworkTest;
using PrinterTest = FrameworkTest;
using HelperTest = FrameworkTest;

TEST_F(JsonFilesTest, AScrambledFileReadsBackOnlyWithItsPassPhrase)
{
    const json record{{"city", "Łódź"}, {"seen", true}};
    ASSERT_TRUE(app.files.saveTableAsFile(record, "settings", true));
    EXPECT_EQ(app.files.loadFileAsTable("settings", true).value(), record);
    EXPECT_FALSE(app.files.loadFileAsTable("settings"));
    EXPECT_FALSE(app.files.loadFileAsTable("settings", true, "x"));

    // Bytes that add up to 1,500 shift by 217, so "{" is stored as 85.
    app.files.saveTableAsFile(record, "settings", true, std::string(15, 'd'));
    EXPECT_EQ(device.files().read({"settings", Directory::documents})->front(), 85);
}

TEST_F(JsonFilesTest, AFailedWriteLosesNothingAndADamagedFileReadsAsMissing)
{
    app.files.saveTableAsFile({{"uses", 1}}, "codes");
    device.files().failsWrites = true;
    EXPECT_FALSE(app.files.saveTableAsFile({{"uses", 2}}, "codes"));
    EXPECT_EQ(app.files.loadFileAsTable("codes")->at("uses"), 1);

    device.files().failsWrites = false;
    device.files().write({"codes", Directory::documents}, R"({"uses": )");
    EXPECT_FALSE(app.files.loadFileAsTable("codes"));
    EXPECT_FALSE(app.files.loadFileAsTable("absent"));
    EXPECT_FALSE(app.files.saveTableAsFile({{"uses", 1}}, "../outside"));
    EXPECT_TRUE(app.files.saveTableAsFile({{"name", "broken \xC5"}}, "codes"));
    EXPECT_THROW(app.files.saveTableAsFile(nullptr, "codes"), std::logic_error);
    EXPECT_THROW(app.files.saveTableAsFile(json::object(), ""), std::logic_error);
}

TEST(ShippedFilesTest, WinOverOnesThatTheAppWrote)
{
    const platform::ScratchDirectory shipped;
    const platform::ScratchDirectory written;
    platform::DiskFiles packaging{{.documents = shipped.path()}};
    ASSERT_TRUE(packaging.write({"cities", Directory::documents}, R"({"from": "package"})"));

    platform::DiskFiles disk{{.resources = shipped.path(), .documents = written.path()}};
    JsonFiles files{disk, ""};
    ASSERT_TRUE(files.saveTableAsFile({{"from", "app"}}, "cities"));
    EXPECT_EQ(files.loadFileAsTable("cities").value().at("from"), "package");
}

TEST_F(JsonFilesTest, DeletesOnlyTemporaryFiles)
{
    device.files().write({"logo.jpg", Directory::temporary}, "x");
    app.files.saveTableAsFile(json::object(), "onboarding");
    app.files.deleteTempFiles();
    EXPECT_THAT(device.files().list(Directory::temporary), IsEmpty());
    EXPECT_TRUE(app.files.loadFileAsTable("onboarding"));
}

TEST(StringsTest, LaysTheActiveLanguageOverTheDefault)
{
    Strings strings;
    EXPECT_THAT([&] { strings.setLanguage("pl"); },
                ThrowsMessage<std::logic_error>(HasSubstr("default language first")));
    strings.setDefaultLanguage("pl", {{"yes", "tak"}, {"no", "nie"}, {"slogans", StringList{"a", "b"}}});
    EXPECT_THAT([&] { strings.setLanguage("en"); }, ThrowsMessage<std::logic_error>(HasSubstr("Add language first")));
    EXPECT_FALSE(strings.findKey("yes"));

    strings.addLanguage("en", {{"yes", "yes"}, {"extra", "more"}});
    strings.setLanguage("en");
    EXPECT_EQ(strings.getKey("yes"), "yes");
    EXPECT_EQ(strings.getKey("no"), "nie");
    EXPECT_THAT(strings.getList("slogans"), ElementsAre("a", "b"));

    strings.setLanguage("pl");
    EXPECT_EQ(strings.getKey("yes"), "tak");
    EXPECT_EQ(strings.getKey("extra"), "more");
}

TEST_F(PrinterTest, HeadsALineWithItsSourceLineAndDumpsRecordsByName)
{
    const json order{{"code", "A7"}, {"items", {{"count", 2}, {"options", json::array()}}}, {"scrollView", 1}};
    const json nothing = json::object();
    const int line = __LINE__ + 1;
    print({"a", 1, std::nullopt, PRINT_NAMED(order)});
    print(PRINT_NAMED(nothing));

    EXPECT_THAT(print.lines(),
                ElementsAre("  " + std::to_string(line) + ": \ta\t1\tnil\torder\t", " [order] = ", " {",
                            "   code = 'A7'", "   [items]=", "   {", "     count = 2", "     [options]={}", "   }",
                            " }", testing::EndsWith(": \t'nothing' = {} - empty table")));
}

TEST_F(PrinterTest, MasksSecrets)
{
    const json login{{"password", "hunter2"}, {"user", {{"sessionToken", "r:hunter2"}}}};
    print.hide("rest-key");
    print({"sent with rest-key", PRINT_NAMED(login)});
    EXPECT_THAT(log(), Not(Contains(testing::AnyOf(HasSubstr("hunter2"), HasSubstr("rest-key")))));
}

TEST_F(PrinterTest, KeepsTheLastThousandLinesAndNothingWhenOff)
{
    for (int number = 1; number <= 1001; ++number)
        print(number);
    EXPECT_EQ(print.lines().size(), 1000);
    EXPECT_THAT(print.lines().front(), testing::EndsWith("\t2\t"));

    print.restart(false);
    ui.print("quiet");
    EXPECT_THAT(print.lines(), IsEmpty());
    EXPECT_THAT(log(), Not(Contains(HasSubstr("quiet"))));
}

TEST_F(HelperTest, GivesOutEachIdOnce)
{
    EXPECT_THAT(*app.helper.guidGenerate(), testing::MatchesRegex("[A-HJKMNPRTUW-Z1-9]{8}-[A-HJKMNPRTUW-Z1-9]{3}"));
    EXPECT_THAT(*app.helper.guidGenerate(24), testing::MatchesRegex("[^-]{8}(-[^-]{4}){3}-"));

    std::set<std::string> ids;
    while (const auto id = app.helper.guidGenerate(1))
        ASSERT_TRUE(ids.insert(*id).second);
    EXPECT_LE(ids.size(), 29);
}

TEST_F(HelperTest, TreatsMissingTextsAsMissing)
{
    EXPECT_EQ(Helper::compareVersions("", ""), std::nullopt);
    EXPECT_EQ(Helper::compareVersions("2.4.8", ""), VersionOrder::isHigher);
    EXPECT_THAT(Helper::splitString(std::nullopt, "."), IsEmpty());
    EXPECT_THAT(Helper::splitString("", "."), ElementsAre(""));
}

TEST(DeviceUtilTest, CountsADesktopAsAnIphone)
{
    auto info = platform::describeDevice(platform::DeviceKind::android);
    info.platform = platform::OperatingSystem::win32;
    platform::TestPlatform device{info};
    const ui_framework::Printer silent;
    const DeviceUtil facts{device.platform(), silent};
    EXPECT_TRUE(facts.isIos && facts.isPhone && !facts.isAndroid);
}

} // namespace
} // namespace app_framework
