/*
 * Checks, as plain function calls, the rules that turn stores, banners and products into the feed.
 * The store tests build their input with `entry` and pass it to the grouping, cuisine and banner
 * functions, while the wall tests hand products to the functions that place them and fill the
 * lists. No state is shared between the tests, so their order does not matter. Where a rule has
 * several outcomes, a table of cases runs through one loop that names the failing row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/screen/feed/feed_stores.h"
#include "app/screen/feed/feed_walls.h"

namespace fuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum DeliveryStatus;

// The defaults describe an open store that delivers, so a test states only what differs from that.
FeedStore entry(Store store, bool isOpen = true, DeliveryStatus delivery = ok)
{
    return {std::make_shared<Store>(std::move(store)), isOpen, delivery};
}

// Joins the names of the groups that are not empty, so one comparison also proves that the store
// is absent from the others. A store that landed in two groups would give "openpickup".
std::string groupOfOnly(const FeedStore& store)
{
    const StoreGroups groups = groupStores({store});
    return std::string{groups.open.empty() ? "" : "open"} + (groups.pickupOnly.empty() ? "" : "pickup") +
           (groups.closed.empty() ? "" : "closed");
}

TEST(FeedStores, GroupsAStoreByItsHoursAndItsDelivery)
{
    // Closing outweighs delivery: a closed store that is too far away belongs to "closed", not to
    // "pickup". An open caterer is in no group and still counts as delivering now, so neither
    // expectation can be derived from the other.
    const struct {
        std::string storeType;
        bool isOpen;
        DeliveryStatus delivery;
        std::string group;
        bool isOnWalls;
    } cases[] = {
        {"restaurant", true, ok, "open", true},
        {"restaurant", true, too_far, "pickup", false},
        {"restaurant", true, not_available, "pickup", false},
        {"restaurant", true, address_missing, "pickup", false},
        {"restaurant", false, ok, "closed", false},
        {"restaurant", false, too_far, "closed", false},
        {"catering", true, ok, "", true},
        {"catering", false, ok, "", false},
    };
    for (const auto& one : cases) {
        // The difference of the addresses is the row's index. It works only because the loop binds
        // by reference; a copy would not lie inside the array.
        SCOPED_TRACE(&one - cases);
        const FeedStore store = entry({.storeType = one.storeType}, one.isOpen, one.delivery);
        EXPECT_EQ(groupOfOnly(store), one.group);
        EXPECT_EQ(!idsDeliveringNow({store}).empty(), one.isOnWalls);
    }
}

TEST(FeedStores, GroupsOnlyTheFirstFiftyOfWhichACatererIsOne)
{
    FeedStores stores;
    for (int number = 1; number <= 60; ++number)
        stores.push_back(entry({.objectId = std::to_string(number), .storeType = number == 3 ? "catering" : "shop"}));

    const FeedStores open = groupStores(stores).open;
    // The limit is applied before the caterer is dropped: stores 1 to 50 are taken, number 3 falls
    // out, and 49 remain with "50" as the last. Dropping the caterer first would give 50 stores
    // ending with "51". The assertion ends the test on a wrong size, before front() and back() are
    // called on a list that may be empty.
    ASSERT_EQ(open.size(), 49u);
    EXPECT_EQ(open.front().store->objectId, "1");
    EXPECT_EQ(open.back().store->objectId, "50");
}

TEST(FeedStores, FindsACuisinesStoresWhetherOpenOrNot)
{
    // Store "b" is closed and is found all the same, and the result keeps the order of the stores.
    const FeedStores stores{entry({.objectId = "a", .category = {"italian", "pizza"}}),
                            entry({.objectId = "b", .category = {"pizza"}}, false),
                            entry({.objectId = "c", .category = {""}}), entry({.objectId = "d"})};
    EXPECT_THAT(idsOfCuisine(stores, "pizza"), ElementsAre("a", "b"));
    EXPECT_THAT(idsOfCuisine(stores, "sushi"), IsEmpty());
    EXPECT_THAT(idsOfCuisine(stores, ""), IsEmpty());
}

TEST(FeedStores, ShowsTheBannersThatHaveAPictureAndAnOpenStore)
{
    const File own{"own", "http://own"};
    const File ofStore{"store", "http://store"};
    // The store "open" is too far away on purpose, since a banner needs its store to be open but
    // not to deliver. "bare" is open without a picture, and "closed" has a picture that must not
    // help it.
    const FeedStores stores{entry({.objectId = "open", .name = "Bella", .imageSmallUrlAdmin = ofStore}, true, too_far),
                            entry({.objectId = "bare"}),
                            entry({.objectId = "closed", .imageSmallUrlAdmin = ofStore}, false)};
    // A banner that targets a store borrows the name and picture it lacks, as in "Bella store".
    // Its own picture is shaded unless `overlay` is false, and a borrowed one is not. The row with
    // a web address as its target shows nothing, because the store's picture is borrowed only when
    // the target is "store".
    const struct {
        Promote banner;
        std::string shown; ///< Its name, its picture and whether it is shaded.
    } cases[] = {
        {{.name = "Hit", .target = "store", .storeObjectId = "open", .imageSmallUrlAdmin = own}, "Hit own shaded"},
        {{.target = "store", .storeObjectId = "open"}, "Bella store"},
        {{.target = "store", .storeObjectId = "bare"}, ""},
        {{.target = "store", .storeObjectId = "closed", .imageSmallUrlAdmin = own}, ""},
        {{.target = "store", .storeObjectId = "elsewhere", .imageSmallUrlAdmin = own}, ""},
        {{.description = "Nowe", .target = "scene", .imageSmallUrlAdmin = own}, " own shaded"},
        {{.name = "Hit", .target = "scene"}, ""},
        {{.name = "Hit", .target = "https://example.com", .storeObjectId = "open"}, ""},
        {{.name = "Hit", .imageSmallUrlAdmin = own, .misc = {.overlay = false}}, "Hit own"},
    };
    for (const auto& one : cases) {
        std::string shown;
        // A banner that is left out adds nothing, so `shown` stays empty for it.
        for (const auto& [banner, isShaded] : bannersToShow({one.banner}, stores))
            shown += banner.name + " " + banner.imageSmallUrlAdmin.name + (isShaded ? " shaded" : "");
        EXPECT_EQ(shown, one.shown) << "case " << &one - cases;
    }
}

TEST(FeedWalls, PlacesAProductAndLabelsItsStoreByItsPromotion)
{
    // The number in a place is the room of its list, which the next test fills. The tag
    // "free_delivery" outweighs the promotion, so that dish of the day goes to "promo_all" instead
    // of its own list. A multi-item discount has no fixed label and shows the product's name, here
    // "Trzeci gratis".
    const struct {
        std::string tag;
        std::string promotionTag;
        WallPlace place;
    } cases[] = {
        {"free_delivery", "dish_of_the_day", {"promo_all", 8, std::nullopt, true}},
        {"promotion", "multi_item_discount", {"promo_all", 8, "Trzeci gratis"}},
        {"product", "daily_promo", {"promo_all", 8, "zniżka dnia"}},
        {"product", "two_for_one", {"promo_all", 8, "promocja 2 za 1"}},
        {"product", "dish_of_the_day", {"dish_of_the_day", 4, "danie dnia"}},
        {"product", "zero_waste", {"zero_waste", 4, "dostępna paczka Talvik"}},
        {"product", "bestsellers", {"bestsellers", 4}},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(wallPlaceOf({.name = "Trzeci gratis", .tag = one.tag, .promotionTag = one.promotionTag}), one.place)
            << one.promotionTag;
    }
}

TEST(FeedWalls, FillsEachListUpToItsRoomAndLeavesOutEmptyOnes)
{
    ProductList products;
    // Five products for each promotion are more than a list of four can take, and the two
    // promotions that share "promo_all" bring ten for its eight places.
    for (const char* promotion : {"daily_promo", "two_for_one", "dish_of_the_day", "bestsellers", "unlisted"}) {
        for (int number = 1; number <= 5; ++number)
            products.push_back(
                std::make_shared<Product>(Product{.name = std::to_string(number), .promotionTag = promotion}));
    }
    // The walls follow the order of these lists, not that of the products, which begin with
    // "daily_promo".
    const CuratedLists lists{{.tag = "dish_of_the_day"},
                             {.tag = "daily_promo"},
                             {.tag = "promo_all"},
                             {.tag = "zero_waste"},
                             {.tag = "bestsellers"}};

    std::vector<std::string> walls;
    for (const Wall& wall : buildWalls(lists, products)) {
        walls.push_back(wall.list.tag + " ");
        for (const ProductPtr& product : wall.products)
            walls.back() += product->name;
    }
    // "promo_all" takes all five of "daily_promo" and then three of "two_for_one", hence 12345123.
    // The list "daily_promo" stays empty because its products are placed in "promo_all",
    // "zero_waste" has no products, and "unlisted" has no list to go to.
    EXPECT_THAT(walls, ElementsAre("dish_of_the_day 1234", "promo_all 12345123", "bestsellers 1234"));
    EXPECT_THAT(buildWalls({}, products), IsEmpty());
}

TEST(FeedWalls, NamesTheTagsOfItsGrid)
{
    using Tags = std::vector<std::string>;
    const ListMisc misc{.tags = Tags{"a", "b"}};
    // A wall uses the tags of its misc, falls back to its own tag without them, and has none when
    // its target is a product. The extra parentheses keep the macro from splitting its argument at
    // the commas inside the braces.
    EXPECT_EQ((Wall{{.targetType = ListTarget::wall, .tag = "own", .misc = misc}}.gridTags()), misc.tags);
    EXPECT_EQ((Wall{{.targetType = ListTarget::wall, .tag = "own"}}.gridTags()), Tags{"own"});
    EXPECT_EQ((Wall{{.targetType = ListTarget::product, .tag = "own", .misc = misc}}.gridTags()), std::nullopt);
}

} // namespace
} // namespace fuvo
