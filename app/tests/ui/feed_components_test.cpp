/*
 * Draws the feed's components on the running app's stage and checks their texts, sizes, colours
 * and what a touch does. Each component goes into a new group from place(), which takes the former
 * group away, so the phone finds only the one under test. A reference to a component is therefore
 * used only until the next place(). Texts are compared through words(), whose order is that in
 * which partsOf finds them.
 */
#include "app/data/glyphs.h"
#include "app/data/screen_params/start.h"
#include "app/tests/support/drawn_parts.h"
#include "app/tests/support/test_app.h"
#include "app/ui/address_bar.h"
#include "app/ui/banner.h"
#include "app/ui/filter_list.h"
#include "app/ui/filter_list_item.h"
#include "app/ui/filters_bar.h"
#include "app/ui/news_row.h"
#include "app/ui/options_bar.h"
#include "app/ui/reward_item.h"
#include "app/ui/store_item.h"
#include "app/ui/wall_item.h"
#include "platform/display/picture.h"

namespace fuvo {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

class FeedComponents : public TestApp {
protected:
    /// A fresh group in the middle of the screen.
    Group& place()
    {
        // Empty before the first call of a test, when there is nothing to take away.
        if (place_)
            place_->remove();
        place_ = ui().platform.stage.root().add<Group>();
        place_->setPosition(ui().screen.contentWidth / 2, ui().screen.contentHeight / 2);
        return *place_;
    }

    /// What a component says, without its glyphs.
    Texts words(const Node& component)
    {
        Texts found;
        for (const Text* text : partsOf<Text>(component)) {
            // Glyphs are texts too, set in the icon font, so the font tells them apart. Empty
            // texts are dropped as well.
            if (text->font() != ui().fonts.icons && !text->text().empty())
                found.push_back(text->text());
        }
        return found;
    }

    // The categories come from the stores, so a single store that carries all the tags is enough
    // to offer them.
    void offerCuisines(const Texts& tags)
    {
        app().services.categories.setup({std::make_shared<Store>(Store{.category = tags})});
    }

private:
    Ref<Group> place_;
};

TEST_F(FeedComponents, AStoreCardShowsItsTermsOnlyWhereItDelivers)
{
    StoreItem::Options card{.name = {"Żuraw"},
                            .delivery = {"6zł", true},
                            .delivery_waiting_time = "40 min",
                            .minimum_order = "min. 25 zł",
                            .distance = "1.2km",
                            .is_open = true,
                            .tags = {"pizza", "vegetarian", "vege", "vegan"},
                            .zero_waste = true};
    // The name is expected in upper case, although the card gives it as Żuraw.
    const auto& open = place().add<StoreItem>(ui(), card);
    EXPECT_THAT(words(open), ElementsAre("ŻURAW", "6zł", "40 min", "min. 25 zł", "1.2km"));
    EXPECT_EQ(partsOf<Picture>(open).size(), 3);
    EXPECT_EQ(phone.colorAt(open.localToContent({})), white);

    // Without delivery the fee, the waiting time and the minimum order must go, while the distance
    // stays.
    card.delivery.isAvailable = false;
    card.is_open = false;
    card.label.text = "promocja";
    const auto& closed = place().add<StoreItem>(ui(), card);
    EXPECT_THAT(words(closed), ElementsAre("promocja", "ŻURAW", "1.2km"));
    // The open card is white at this point, so a red of 0.7 shows that the closed one is dimmed.
    EXPECT_NEAR(phone.colorAt(closed.localToContent({})).red, 0.7, 0.01);
}

TEST_F(FeedComponents, ABannersTitleStandsInTheMiddleOfWhatItsStripLeaves)
{
    const double bottom = Banner::getSetting(ui()).height / 2;
    // The three cases give no strip, a strip of one line and a higher one of two lines.
    for (const char* description : {"", "dziś", "dziś\ni jutro"}) {
        const auto& banner =
            place().add<Banner>(ui(), {.config = {.shadow = false}, .title = {"Tytuł"}, .description = {description}});
        // With the shadow off and no overlay, the only rectangle expected is the strip's.
        const auto strips = partsOf<Rect>(banner);
        // Without a strip the banner's bottom edge stands in for the strip's top.
        const double stripTop = strips.empty() ? bottom : banner.contentToLocal({0, strips[0]->contentBounds().top}).y;
        EXPECT_EQ(strips.empty(), *description == '\0');
        // The free space runs from -bottom to stripTop. With a height of 200 and a strip of 30 it
        // runs from -100 to 70, so its middle is (70 - 100) / 2 = -15. The banner adds its title
        // last, hence back().
        EXPECT_NEAR(partsOf<Text>(banner).back()->y(), (stripTop - bottom) / 2, 0.01) << description;
    }
}

TEST_F(FeedComponents, AProductTilesBadgeNeedsATextAndAValue)
{
    // A price that lacks its value, has the value 0 or has no text hides the badge, and the former
    // price goes with it.
    const struct {
        WallItem::PriceBadge price;
        const char* former;
        Texts shown;
    } cases[] = {{{"9zł", 9}, "", {"9zł"}},
                 {{"9zł", 9}, "12zł", {"9zł", "12zł"}},
                 {{"9zł"}, "", {}},
                 {{"0zł", 0}, "12zł", {}},
                 {{"", 9}, "12zł", {}}};
    for (const auto& [price, former, shown] : cases)
        EXPECT_EQ(words(place().add<WallItem>(ui(), {.price = price, .original_price = former})), shown);

    // With a placeholder for its picture, the tile is expected to say its description twice.
    EXPECT_THAT(
        words(place().add<WallItem>(ui(), {.image = {.placeholder = placeholders::item}, .description = {"Maki"}})),
        ElementsAre("Maki", "Maki"));
}

TEST_F(FeedComponents, OnlyAReadyRewardShowsItsPriceAndStock)
{
    EXPECT_THAT(words(place().add<RewardItem>(ui(), {.price = {50}})), ElementsAre("50 pkt."));
    // The stock joins the price in a single text, and the progress adds no words.
    EXPECT_THAT(words(place().add<RewardItem>(ui(), {.price = {.points = 50, .progress = 0.5}, .stock = 3})),
                ElementsAre("50 pkt. | zostało: 3 szt."));
    EXPECT_THAT(words(place().add<RewardItem>(ui(), {.state = RewardState::preview, .price = {50}})), IsEmpty());
    EXPECT_THAT(words(place().add<RewardItem>(ui(), {.price = {.points = 50, .isActive = false}})), IsEmpty());
}

TEST_F(FeedComponents, LongNewsStayInTheirRowAndClearOfThePicture)
{
    // A long run of one letter without spaces gives the row no word boundary to break at.
    const std::string text(400, 'w');
    const auto& row = place().add<NewsRow>(
        ui(), {.image = {"https://files.example/a.png", "a"}, .title = {text}, .description = {text}});
    const auto setting = NewsRow::getSetting(ui());
    EXPECT_EQ(row.height(), setting.height);
    // The row's origin is its middle, so its right edge is at half its width, and the picture and
    // a gap of 14 units are taken off. With a width of 400, a picture of 100 and a gap of 14 px,
    // texts must end before 200 - 100 - 14 = 86.
    for (const Text* part : partsOf<Text>(row))
        EXPECT_LT(part->boundsInParent().right, setting.width / 2 - setting.image.width - ui().screen.toPx(14));
}

TEST_F(FeedComponents, TheAddressBarNamesTheAddressAndOpensItsForm)
{
    // No address is stored yet, so the bar asks for one.
    EXPECT_THAT(words(place().add<AddressBar>(app(), {})), ElementsAre("podaj swój adres"));
    app().temp_data.set(temp::primaryDeliveryAddress, {.street = "Długa", .building_number = "5"});
    EXPECT_THAT(words(place().add<AddressBar>(app(), {})), ElementsAre("Długa 5"));

    standIn("my_location");
    // An address that is stored but blank still counts as present, so the bar stays without words
    // and does not ask.
    app().temp_data.set(temp::primaryDeliveryAddress, {});
    const auto& empty = place().add<AddressBar>(app(), {.width = 400, .margin = 100});
    EXPECT_THAT(words(empty), IsEmpty());
    // The margin is taken off the given width: 400 - 100 = 300.
    EXPECT_EQ(empty.width(), 300);
    // The bar reaches 150 to each side, so 140 is close to its right end, where it must still
    // answer to a touch.
    phone.tapAt(empty.localToContent({140, 0}));
    expectScene("my_location");
    EXPECT_TRUE(standInParams<MyLocationParams>()->show_all_fields);
}

TEST_F(FeedComponents, TheOptionsBarOpensTheAccount)
{
    standIn("my_account");
    place().add<OptionsBar>(app(), {});
    phone.tap(glyphs::person);
    expectScene("my_account");
}

TEST_F(FeedComponents, TheChosenCuisineAlwaysHasAChip)
{
    const Categories& categories = app().services.categories;
    // An empty limit asks for all chips. The first chip has an empty tag and stands for no
    // cuisine.
    const auto tags = [&](std::optional<std::size_t> limit, std::string_view chosen) {
        Texts found;
        for (const CategoryChip& chip : FiltersBar::getCategories(categories, limit, chosen))
            found.push_back(chip.tag);
        return found;
    };
    // No store has been offered yet, so pizza is unknown and gets no chip even though it is
    // chosen.
    EXPECT_THAT(tags(2, "pizza"), ElementsAre(""));

    offerCuisines({"pizza", "sushi", "vegan", "vege"});
    const Texts all = tags({}, "");
    // Four cuisines and the chip with the empty tag. The later checks use positions in this list,
    // so they do not depend on how the cuisines are sorted.
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(tags(9, all[4]), all);
    // The limit does not count the first chip, and a chosen cuisine that is within the limit keeps
    // its place.
    EXPECT_THAT(tags(2, all[2]), ElementsAre("", all[1], all[2]));
    // The fourth cuisine is beyond the limit of 2, so it moves to the front of the cuisines and is
    // shown in addition to those two.
    EXPECT_THAT(tags(2, all[4]), ElementsAre("", all[4], all[1], all[2]));
}

TEST_F(FeedComponents, TheFilterButtonReportsAndNamesOnlyAPickFromItsSheet)
{
    offerCuisines({"pizza", "sushi"});
    Texts picks;
    const auto& bar =
        place().add<FiltersBar>(ui(), {.categories = app().services.categories,
                                       .callback = [&](const CategoryChip& chip) { picks.push_back(chip.tag); }});
    // The waits of a second let the sheet slide in before the tap and be gone before the next
    // pick.
    const auto pick = [&](const std::string& text) {
        phone.tapAt(bar.localToContent({}));
        phone.wait(1s);
        phone.tap(text);
        phone.expectNo("Kategorie");
        phone.wait(1s);
    };
    pick(Categories::getName("sushi"));
    // Closing the sheet picks nothing: the bar keeps the name of the earlier pick and the callback
    // is not called, which is why three visits leave two entries in picks.
    pick("Zamknij");
    EXPECT_THAT(words(bar), ElementsAre(Categories::getName("sushi")));
    pick("wszystkie");
    EXPECT_THAT(words(bar), IsEmpty());
    EXPECT_THAT(picks, ElementsAre("sushi", ""));
}

TEST_F(FeedComponents, TheCategoryStripFollowsTheMenuAndReportsTaps)
{
    Texts taps;
    // The group is in the middle of the screen, so half the width to the left puts the strip's
    // start at the screen's edge.
    auto& strip = place().add<FilterList>(
        ui(), {.config = {.x = -ui().screen.contentWidth / 2},
               .touchCallback = [&](const CategoryStripItem& item) { taps.push_back(item.object_id); }});
    const auto activeChips = [&] {
        phone.wait(1s);
        Texts titles;
        for (const auto* chip : partsOf<FilterListItem>(strip)) {
            if (chip->isActive())
                titles.push_back(chip->title().text());
        }
        return titles;
    };
    strip.addData({{"Zupy", "soups", false, 500}, {"Pizza", "pizza", false, 600}, {"Desery", "cakes", false, 1500}});
    phone.tap("Pizza");
    EXPECT_THAT(taps, ElementsAre("pizza"));
    // A tap is only reported. The active chip follows the list's position, which has not changed
    // yet.
    EXPECT_THAT(activeChips(), ElementsAre("Zupy"));

    // The list's y falls as the menu scrolls, so -630 is just past the section at 600. The steps
    // depend on their order: -1400 on the way down is still Pizza, but -900 on the way back is
    // still Desery.
    const std::pair<double, const char*> steps[] = {{-570, "Zupy"},   {-610, "Zupy"},    {-630, "Pizza"},
                                                    {-1400, "Pizza"}, {-1700, "Desery"}, {-900, "Desery"},
                                                    {-520, "Zupy"}};
    for (const auto& [y, title] : steps) {
        strip.setPositionBasedOnListY(y);
        EXPECT_THAT(activeChips(), ElementsAre(title)) << y;
        // The strip has to bring the active chip into view as well as mark it.
        EXPECT_TRUE(phone.shows(title)) << y;
    }

    // New data replaces the old chips, and the first new one is active at once.
    strip.addData({{"Napoje", "drinks"}});
    EXPECT_THAT(activeChips(), ElementsAre("Napoje"));
    EXPECT_THAT(words(strip), ElementsAre("Napoje"));
}

} // namespace
} // namespace fuvo
