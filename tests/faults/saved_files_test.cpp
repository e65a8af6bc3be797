// Damages each file that the app has saved, and orders again.

#include <filesystem>

#include "tests/faults/hungry_customer.h"
#include "tests/faults/town_phone.h"

namespace fuvo {
namespace {

namespace fs = std::filesystem;
using platform::Directory;

// The name becomes the end of the test's name, which allows no spaces. The lambdas capture nothing
// and so turn into plain function pointers.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

constexpr Damage damages[]{
    {"missing", [](const fs::path& file) { fs::remove(file); }},
    {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
    {"cutShort", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    // Permissions would not stop a test that runs as root; a folder in the file's place does.
    {"unwritable",
     [](const fs::path& file) {
         // The folder has an entry inside, so a plain remove does not clear the path either.
         fs::remove(file);
         fs::create_directories(file / "in the way");
     }},
};

// Quits at the end, so that each call launches anew over whatever files the last one left. The
// town keeps counting across launches, hence the comparison with the number before.
void launchAndOrder(TownPhone& phone)
{
    const int before = phone.town.receivedOrders();
    phone.town.onlyStore = "pizzeria";
    phone.launch();
    HungryCustomer{phone, PaymentMethod::cash}.order();
    EXPECT_EQ(phone.town.receivedOrders(), before + 1);
    phone.quit();
}

class SavedFile : public testing::TestWithParam<Damage> {};

TEST_P(SavedFile, DoesNotKeepTheCustomerFromOrdering)
{
    TownPhone phone;
    launchAndOrder(phone);
    platform::Files& files = phone.device.files();
    ASSERT_THAT(files.list(Directory::documents),
                testing::IsSupersetOf({"settings", "user_preferences", "onboarding", "promo_codes"}));

    for (const std::string& name : files.list(Directory::documents)) {
        SCOPED_TRACE(name);
        GetParam().apply(*files.path({name, Directory::documents}));
        // Nothing here puts the file right again, so later rounds meet earlier damage too, except
        // where the app has saved anew.
        launchAndOrder(phone);
    }

    SCOPED_TRACE("the pictures");
    for (const std::string& name : files.list(Directory::temporary))
        GetParam().apply(*files.path({name, Directory::temporary}));
    launchAndOrder(phone);
}

INSTANTIATE_TEST_SUITE_P(, SavedFile, testing::ValuesIn(damages), [](const auto& info) { return info.param.name; });

TEST(FullDisk, DoesNotKeepTheCustomerFromOrdering)
{
    TownPhone phone;
    phone.device.files().failsWrites = true;
    launchAndOrder(phone);
    // The first round could save nothing, so this one has to manage without saved files again.
    launchAndOrder(phone);
}

} // namespace
} // namespace fuvo
