/*
 * Runs the app on a simulated device and checks what its settings, temporary values and customer
 * data hold after a change. The usual path is to write through app(), call quit() and read through
 * app() again, so a value that is still there has come back from the device. Tests also look past
 * the app, at its files and at the credential store. References into the app's data are either
 * taken after quit() or not used beyond it.
 */
#include "app/data/strings_en.h"
#include "app/data/strings_pl.h"
#include "app/tests/support/test_app.h"
#include "platform/core/encoding.h"

namespace fuvo {
namespace {

using namespace testing;
using LocalDataTest = TestApp;

// Only latitude and city vary. Two calls with the same arguments give equal addresses, which lets
// the tests compare whole objects.
DeliveryAddress addressAt(double latitude, std::string city = "Łódź")
{
    return {.city = std::move(city), .street = "Długa", .latitude = latitude, .longitude = 19};
}

TEST_F(LocalDataTest, SettingsOutlastTheRunAndThePasswordStaysOutOfTheFile)
{
    app().save_data.set(saved::username, "Ola");
    app().save_data.set(saved::password, "Tajne-Haslo-7");
    app().save_data.set(saved::lastOpenTimestamp, Timestamp{1234s});
    quit();

    EXPECT_EQ(app().save_data.get(saved::password), "Tajne-Haslo-7");
    EXPECT_EQ(app().save_data.get(saved::lastOpenTimestamp), Timestamp{1234s});
    // Unsetting the name has to remove its key from the file, because the table compared next has
    // no entry for it, not even an empty one.
    app().save_data.unset(saved::username);
    // The match is exact, so a further key in the file would fail it. The password is still held
    // at this point, which makes its absence here meaningful. Timestamp{1234s} is written as the
    // plain number 1234, and resultOrder appears although the test never set it.
    EXPECT_EQ(app().files.loadFileAsTable("settings", true),
              (nlohmann::json{{"deviceId", platform::sha1(device.platform().info.deviceId)},
                              {"resultOrder", "createAt"},
                              {"lastOpenTimestamp", 1234}}));

    app().save_data.unset(saved::password);
    EXPECT_THAT(device.credentials().secrets, IsEmpty());
}

TEST_F(LocalDataTest, DamagedFilesGiveAFreshStart)
{
    // Three kinds of damage: text that does not parse, valid JSON that is not an object, and an
    // object whose fields have the wrong types.
    for (const char* content : {"{broken", "7", R"({"address": 3, "zero_waste": null})"}) {
        for (const char* name : {"settings", "user_preferences", "promo_codes", "onboarding"})
            device.files().write({name, platform::Directory::documents}, content);
        // A SHA-1 digest has 40 hex digits, so this length shows that the device id was made again
        // although the damaged file offered none.
        EXPECT_THAT(app().save_data.get(saved::deviceId), SizeIs(40)) << content;
        EXPECT_EQ(app().services.user_preferences.countAddresses(), 0);
        quit();
    }
}

TEST_F(LocalDataTest, KeysOutsideTheListsAreMistakes)
{
    // Being in the settings file is not enough: resultOrder is written there, yet save_data
    // refuses to read it. Only the temporary store names the key in its error.
    EXPECT_THAT([&] { return app().save_data.get(SavedKey<std::string>{"resultOrder"}); },
                ThrowsMessage<std::logic_error>(StrEq("Key not allowed")));
    EXPECT_THAT([&] { app().temp_data.set(TempKey<int>{"pin"}, 1); },
                ThrowsMessage<std::logic_error>(StrEq("Key not allowed: pin")));
}

TEST_F(LocalDataTest, TemporaryListsChangeInPlaceAndDefaultsDoNotComeBack)
{
    TempData& data = app().temp_data;
    // The reference is taken before the list changes and read afterwards, so add and remove have
    // to work on the stored list and not on a replacement.
    const auto& diets = data.get(temp::userDietPreferences);
    for (const char* diet : {"vegan", "keto", "vegan"})
        data.add(temp::userDietPreferences, diet);
    // One call leaves no "vegan" behind although it was added twice.
    data.remove(temp::userDietPreferences, "vegan");
    EXPECT_THAT(diets, ElementsAre("keto"));

    // The distance starts at 15 without being set. After unset the key is gone and has() does not
    // fall back to that default.
    EXPECT_EQ(data.get(temp::storesDistance), 15);
    data.unset(temp::storesDistance);
    EXPECT_FALSE(data.has(temp::storesDistance));
}

TEST_F(LocalDataTest, RemembersEachFullAddressOnce)
{
    // The first address is kept. The second has the same coordinates and is dropped despite its
    // other city, the third is dropped for its empty city, and the last is kept for its new
    // latitude.
    for (const DeliveryAddress& address : {addressAt(51), addressAt(51, "Zgierz"), addressAt(52, ""), addressAt(53)})
        app().services.user_preferences.addAddress(address);
    app().services.user_preferences.set(preferences::default_store_object_id, "S1");
    quit();

    const UserPreferences& stored = app().services.user_preferences;
    EXPECT_THAT(stored.get(preferences::address), ElementsAre(addressAt(51), addressAt(53)));
    EXPECT_EQ(stored.get(preferences::default_store_object_id), "S1");
}

TEST_F(LocalDataTest, ASectionKeepsTheLabelThatTheBackendGaveIt)
{
    AvailabilityTagData& labels = app().availability_tag_data;
    app().temp_data.set(temp::sectionsConfig, {.special_label = "Wigilia"});
    EXPECT_EQ(labels.get("special_label"), "Wigilia");
    app().temp_data.set(temp::sectionsConfig, {});
    // The empty config does not wipe a label that was received earlier. A label that was never
    // sent falls back to a built-in text, and an unknown name gives an empty string.
    EXPECT_EQ(labels.get("special_label"), "Wigilia");
    EXPECT_EQ(labels.get("vek_label"), "VEK");
    EXPECT_EQ(labels.get("pizza"), "");
}

TEST(StringTablesTest, BothLanguagesHaveATextForEveryKey)
{
    const auto filledKeys = [](const app_framework::StringTable& table) {
        std::set<std::string> keys;
        for (const auto& [key, text] : table) {
            // Each text is a variant, so the visit asks whichever alternative it holds. EXPECT
            // lets the loop go on and report every empty text, with its key.
            EXPECT_FALSE(std::visit([](const auto& value) { return value.empty(); }, text)) << key;
            keys.insert(key);
        }
        return keys;
    };
    EXPECT_EQ(filledKeys(polishStrings()), filledKeys(englishStrings()));
}

TEST_F(LocalDataTest, ForgettingTheCustomerLeavesNothingOfThem)
{
    backend.query("LoyaltyCardUser").answer(nlohmann::json::parse(R"([{"objectId": "C1", "points": 40}])"));
    app().services.loyalty_card.getCard(app().lifetime, {});
    // The card arrives asynchronously. Without this wait the assertion below would run before the
    // answer, and the later check that the card is gone would prove nothing.
    phone.wait(10ms);
    ASSERT_TRUE(app().services.loyalty_card.getCard());
    app().promo_codes.set(
        {{"P1", 1, {}, {.expirationDate = device.clock().now() + 1h, .targetType = PromoCodeTarget::all}}});
    // This request gets no answer until after forgetCustomer(), so its late reply can be tried
    // against the emptied list.
    app().promo_codes.refresh();
    app().services.user_preferences.addAddress(addressAt(51));
    app().temp_data.set(temp::primaryDeliveryAddress, addressAt(51));
    app().temp_data.set(temp::temporaryUsername, false);
    app().temp_data.add(temp::favoriteStore, {"S1"});
    app().save_data.set(saved::userActivityObjectId, "A1");
    app().agreements.setInitialStateMarketing(true);
    app().store_basket.addItem({.objectId = "soup"});
    app().cache.set("answer", 1);

    app().forgetCustomer();
    // An answer that was on its way belongs to the previous customer too.
    backend.query("PromoCodeRedeemed").release(nlohmann::json::parse(R"([{"objectId": "P2"}])"));

    EXPECT_FALSE(app().services.loyalty_card.getCard());
    EXPECT_FALSE(app().temp_data.get(temp::primaryDeliveryAddress).location());
    EXPECT_TRUE(app().temp_data.get(temp::temporaryUsername));
    EXPECT_THAT(app().temp_data.get(temp::favoriteStore), IsEmpty());
    EXPECT_FALSE(app().agreements.getTempAgreementState(Agreement::marketing));
    EXPECT_TRUE(app().store_basket.isBasketEmpty());
    EXPECT_FALSE(app().cache.get<int>("answer"));
    // The checks so far read memory. Those below start a new run, so they show what was removed
    // from the device as well.
    quit();
    EXPECT_FALSE(app().save_data.has(saved::fuvoLoyaltyCardObjectId));
    EXPECT_FALSE(app().save_data.has(saved::userActivityObjectId));
    EXPECT_EQ(app().services.user_preferences.countAddresses(), 0);
    EXPECT_THAT(loadPromoCodes(app().files), IsEmpty());
}

} // namespace

} // namespace fuvo
