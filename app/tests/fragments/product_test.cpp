#include "app/data/glyphs.h"
#include "app/data/screen_params/store.h"
#include "app/tests/support/records.h"
#include "app/tests/support/test_app.h"
#include "app/ui/item_row.h"
#include "app/ui/menu_row.h"
#include "platform/display/stage.h"

#include <algorithm>

namespace fuvo {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto addButton = "DODAJ DO KOSZYKA";

Product soup()
{
    return {.objectId = "soup", .name = "Żurek", .price = 12.5, .storeObjectId = "store", .tag = "product"};
}

Product pizza(std::vector<std::string> groups = {"extras"})
{
    return {.objectId = "pizza",
            .name = "Margherita",
            .price = 20,
            .storeObjectId = "store",
            .tag = "product",
            .options = std::move(groups),
            .modifiers = {{"mała", 22, "s"}, {"średnia", 28, "m"}, {"duża", 34.9, "l"}, {"ogromna", 50, "xl", false}}};
}

json optionRecords()
{
    return json::parse(R"([
        {"objectId": "extras", "name": "Dodatki", "options": ["cheese", "ham", "olives"], "rule": {"maximum": 2}},
        {"objectId": "sauces", "name": "Sosy", "options": ["garlic"], "rule": {"minimum": 1, "maximum": 2}},
        {"objectId": "cheese", "name": "Ser", "price": 3, "tag": "option", "categoryObjectId": "option",
         "modifiers": [{"tag": "l", "price": 5.2}, {"tag": "s", "price": 2}]},
        {"objectId": "ham", "name": "Szynka", "price": 4, "tag": "option", "categoryObjectId": "option"},
        {"objectId": "olives", "name": "Oliwki", "price": 1, "tag": "option", "categoryObjectId": "option"},
        {"objectId": "garlic", "name": "Czosnkowy", "tag": "option", "categoryObjectId": "option"}])");
}

StorePtr openStore()
{
    return std::make_shared<Store>(Store{
        .isOpen = true, .isVerified = true, .openingHours = aroundTheClock(), .deliveryType = {.delivery = true}});
}

class MenuOverlay : public TestApp {
protected:
    MenuOverlay() { backend.query("Product").answer(optionRecords()); }

    Basket& basket() { return app().store_basket; }
    double total() { return totalPrice(basket().getItems()); }
    void tapOn(std::string_view text) { phone.tapAt(phone.find(text).value().center()); }

    void openProduct(Product product, bool isStoreOpen = true)
    {
        openFragment("product", {.params = ProductParams{std::make_shared<Product>(std::move(product)), isStoreOpen,
                                                         [this] { ++attempts; }}});
        phone.wait(500ms);
    }

    void addPizza(const std::string& size, const std::string& extra)
    {
        openProduct(pizza());
        phone.scrollAndTap(size);
        phone.scrollAndTap(extra);
        phone.tap(addButton);
        phone.wait(400ms);
    }

    int attempts = 0;
};

using ProductOverlay = MenuOverlay;

TEST_F(ProductOverlay, ChargesThePriceThatItShows)
{
    openProduct(pizza());
    phone.expect("DODAJ DO KOSZYKA | 22 zł");
    phone.scrollAndTap("Ser");
    phone.scrollAndTap("duża");
    phone.expect("+5.2 zł");
    phone.expect("| 40.1 zł");
    phone.scrollAndTap("średnia");
    phone.expect("+3 zł");
    phone.expect("| 31 zł");

    phone.tap(addButton);
    phone.expectNo(addButton);
    EXPECT_EQ(total(), 31);
    EXPECT_EQ(basket().getItems().front().name, "Margherita | średnia");
    EXPECT_EQ(attempts, 1);
}

TEST_F(ProductOverlay, AddsOnceOnADoubleTap)
{
    openProduct(soup());
    tapOn(addButton);
    tapOn(addButton);
    phone.expectNo(addButton);
    EXPECT_EQ(total(), 12.5);
}

TEST_F(ProductOverlay, SaysWhyAChoiceIsRefused)
{
    openProduct(pizza({"extras", "sauces"}));
    phone.scrollAndTap("ogromna");
    phone.expect("ogromna jest w tej chwili nie dostepne");
    for (const char* extra : {"Ser", "Szynka", "Oliwki"})
        phone.scrollAndTap(extra);
    phone.expect("Limit to 2");

    phone.tap(addButton);
    phone.expect("dodaj wymagany dodatek");
    EXPECT_EQ(attempts, 0);
    phone.wait(500ms);
    phone.tap("Czosnkowy");
    phone.tap(addButton);
    EXPECT_EQ(total(), 22 + 2 + 4);
}

TEST_F(ProductOverlay, AddsNothingUntilTheOptionsHaveArrived)
{
    backend.query("Product").hold();
    openProduct(pizza());
    phone.scrollAndTap("duża");
    phone.tap(addButton);
    EXPECT_THAT(basket().getItems(), IsEmpty());

    backend.query("Product").release(optionRecords());
    phone.wait(100ms);
    phone.scrollAndTap("Oliwki");
    phone.tap(addButton);
    EXPECT_DOUBLE_EQ(total(), 35.9);
}

TEST_F(ProductOverlay, AddsNothingWhenTheOptionsFail)
{
    backend.query("Product").failTransport();
    openProduct(pizza());
    phone.expect(failureToast());
    phone.tap(addButton);
    EXPECT_THAT(basket().getItems(), IsEmpty());
}

TEST_F(ProductOverlay, KeepsTheMenuForTwoMinutes)
{
    for (const auto& [pause, requests] : {std::pair{0s, 1u}, {100s, 1u}, {21s, 2u}}) {
        phone.wait(pause);
        openProduct(pizza());
        phone.pressBack();
        EXPECT_EQ(backend.query("Product").count(), requests);
    }
}

TEST_F(ProductOverlay, AddsNothingThatCannotBeOrdered)
{
    openProduct(pizza(), false);
    phone.scrollAndTap("duża");
    phone.tap("LOKAL JEST ZAMKNIĘTY");
    phone.pressBack();

    Product product = soup();
    product.status = 1;
    openProduct(product);
    phone.tap("CHWILOWO NIEDOSTĘPNY");
    phone.pressBack();
    EXPECT_EQ(attempts, 0);

    product.status = product.stock = 0;
    openProduct(product);
    phone.tap(addButton);
    phone.expect("NIE można więcej dodać.");
    phone.wait(500ms);
    EXPECT_TRUE(phone.shows(addButton));
    EXPECT_EQ(attempts, 1);
    EXPECT_THAT(basket().getItems(), IsEmpty());
}

TEST_F(ProductOverlay, DescribesTheProductAndClosesOnAPull)
{
    Product product = soup();
    product.originalPrice = 15;
    product.weight = 250;
    product.diets = {"keto", "vegan"};
    product.spiceLevel = 3;
    product.markings.heating_required = true;
    openProduct(product);
    for (const char* text : {"15 zł", "12.5 zł", "0.25kg", "vegan", "bardzo ostre", "wymaga podgrzania"})
        EXPECT_TRUE(phone.showsExactly(text)) << text;
    EXPECT_FALSE(phone.shows("keto"));

    phone.drag({200, 200}, {200, ui().screen.contentHeight * 0.8}, 600ms);
    phone.expectNo(addButton);
    EXPECT_EQ(attempts, 0);
}

class BasketOverlay : public MenuOverlay {
protected:
    void openBasket()
    {
        openFragment("basket", {.params = BasketParams{[this](BasketResult result) { results.push_back(result); }},
                                .is_safe = true});
        phone.wait(400ms);
    }

    void removeLine(const std::string& name)
    {
        phone.tapAt({phone.find(glyphs::bin).value().center().x, phone.find(name).value().center().y});
        phone.wait(100ms);
    }

    std::vector<BasketResult> results;
};

TEST_F(BasketOverlay, RemovesTheLineThatWasTappedWithItsOptions)
{
    addPizza("mała", "Ser");
    addPizza("średnia", "Szynka");
    openBasket();
    removeLine("Margherita | mała");

    EXPECT_FALSE(phone.showsExactly("Ser"));
    EXPECT_TRUE(phone.showsExactly("Szynka"));
    EXPECT_EQ(total(), 28 + 4);
}

TEST_F(BasketOverlay, ClosesWithItsLastUnitWhateverPromotionsRemain)
{
    basket().addItem({.objectId = "promo", .name = "Rabat", .tag = "promotion"});
    basket().addItem(soup());
    basket().addItem(soup());
    openBasket();
    EXPECT_FALSE(phone.shows("Rabat"));
    phone.expect("x 2");
    removeLine("Żurek");
    EXPECT_FALSE(phone.shows("x 1"));

    removeLine("Żurek");
    tapOn("PRZEJDŹ DO KASY");
    phone.expect("Usunąłeś wszystkie przedmioty z koszyka!");
    phone.wait(400ms);
    EXPECT_THAT(results, ElementsAre(BasketResult::update));
}

TEST_F(BasketOverlay, ReportsEachWayOutOnce)
{
    basket().addItem(soup());
    openBasket();
    phone.pressBack();

    openBasket();
    phone.drag(phone.find("Żurek")->center(), {200, ui().screen.contentHeight * 0.8}, 600ms);
    phone.expectNo("Twój koszyk");

    openBasket();
    tapOn("PRZEJDŹ DO KASY");
    tapOn("PRZEJDŹ DO KASY");
    phone.wait(1s);
    EXPECT_THAT(results, ElementsAre(BasketResult::update, BasketResult::update, BasketResult::checkout));
}

using BasketScreen = MenuOverlay;

TEST_F(BasketScreen, AddsAgainFromThePlainProduct)
{
    app().temp_data.set(temp::store, openStore());
    addPizza("duża", "Ser");
    open("basket");
    phone.tap(glyphs::plusCircle);
    phone.tap("DODAJ DO KOSZYKA | 22 zł");
    phone.wait(400ms);

    EXPECT_TRUE(phone.showsExactly("2"));
    EXPECT_EQ(basket().getItems().back().name, "Margherita | mała");
    EXPECT_DOUBLE_EQ(total(), 34.9 + 5.2 + 22);
}

TEST_F(BasketScreen, OpensThePictureFromTheRightEdgeAndTheProductFromElsewhere)
{
    Product product = soup();
    product.imageUrlAdmin = {"123456789_soup.png", "https://files.example/soup.png"};
    basket().addItem(product);
    open("basket");
    const platform::Point edge{ui().screen.contentWidth - ui().screen.toPx(90), phone.find("Żurek")->center().y};
    const platform::Color page = phone.colorAt(edge);

    phone.tapAt(edge);
    phone.wait(300ms);
    EXPECT_LT(phone.colorAt(edge).red, 0.5);
    tapOn(glyphs::plusCircle);
    EXPECT_EQ(phone.colorAt(edge), page);
    EXPECT_EQ(total(), 12.5);

    phone.tap("12.5 zł");
    phone.expect("LOKAL JEST ZAMKNIĘTY");
}

TEST_F(BasketScreen, ListsAProductOnceAndNoFreePromotion)
{
    addPizza("mała", "Ser");
    addPizza("duża", "Szynka");
    basket().addItem({.objectId = "promo", .name = "Rabat", .price = 0, .tag = "promotion"});
    open("basket");
    EXPECT_TRUE(phone.showsExactly("2"));
    for (const char* text : {"duża", "Ser", "Rabat"})
        EXPECT_FALSE(phone.shows(text)) << text;
}

TEST_F(BasketScreen, LeavesWhenThereIsNothingToList)
{
    standIn("home");
    open("home");
    app().goTo("basket");
    phone.expect("Usunąłeś wszystkie przedmioty z koszyka!");
    EXPECT_EQ(currentScene(), "home");
}

class StoreSearch : public MenuOverlay {
protected:
    void search(const std::string& text, StorePtr store = openStore())
    {
        const ProductList products{std::make_shared<Product>(soup()), std::make_shared<Product>(pizza())};
        openFragment("store_search", {.params = StoreSearchParams{products, std::move(store)}});
        phone.expect("wpisz nazwę produktu aby wyszukać");
        phone.insertText(text);
        phone.wait(100ms);
    }
};

TEST_F(StoreSearch, AddsAHitAtOnceOrThroughItsOverlay)
{
    search("żur");
    EXPECT_FALSE(phone.shows("Margherita"));
    phone.tap(glyphs::plusCircle);
    phone.tap(glyphs::plusCircle);
    EXPECT_TRUE(phone.showsExactly("2"));
    phone.insertText("x");
    phone.expect("Niestety, nie znaleźliśmy nic co pasuje");
    phone.pressBack();

    search("MARG");
    phone.tap(glyphs::plusCircle);
    phone.tap(addButton);
    phone.wait(600ms);
    EXPECT_TRUE(phone.showsExactly("1"));
    EXPECT_EQ(total(), 2 * 12.5 + 22);
}

TEST_F(StoreSearch, AddsNothingFromAClosedOrUnverifiedStore)
{
    for (bool Store::*flag : {&Store::isOpen, &Store::isVerified}) {
        const StorePtr store = openStore();
        (*store).*flag = false;
        search("żur", store);
        EXPECT_FALSE(phone.shows(glyphs::plusCircle));
        phone.tap("12.5 zł");
        phone.tap("LOKAL JEST ZAMKNIĘTY");
        app().removeOverlay({}, true);
    }
    EXPECT_THAT(basket().getItems(), IsEmpty());
}

class ProductRows : public MenuOverlay {
protected:
    platform::Group& addPlace()
    {
        auto& place = ui().platform.stage.root().add<platform::Group>();
        place.setPosition(ui().screen.contentWidth / 2, ui().screen.contentHeight / 2);
        return place;
    }
};

TEST_F(ProductRows, ShowWhatCanBeOrderedAndAtWhatPrice)
{
    const std::pair<Product, std::vector<std::string>> cases[]{
        {{.price = 12.5, .originalPrice = 15, .stock = 3}, {"15 zł", "12.5 zł", "z 3 szt.", glyphs::plusCircle}},
        {{.price = 12, .stock = 0}, {"12 zł"}},
        {{.price = 12, .status = 1}, {"chwilowo niedostępne"}},
        {{.price = 0, .tag = "free_delivery"}, {}},
        {{.price = 0, .tag = "promotion", .rule = {.minimum_item_count = 2}}, {}},
        {{.price = 9, .tag = "promotion"}, {"9 zł", glyphs::plusCircle}},
    };
    for (const auto& [product, texts] : cases) {
        auto& place = addPlace();
        place.add<StoreProductRow>(ui(), menuRowOptions(ui(), product, isOrderable(product)));
        EXPECT_THAT(phone.texts(), testing::UnorderedElementsAreArray(texts));
        place.remove();
    }
}

TEST_F(ProductRows, ItemRowsCountInEveryStyle)
{
    using enum ItemRow::Style;
    for (const ItemRow::Style style : {tile, row, rowNoImage, basket, variant}) {
        SCOPED_TRACE(static_cast<int>(style));
        const auto countToSeven = [](const platform::Ref<platform::Text>& counter) { counter->setText("7"); };
        auto& place = addPlace();
        place.add<ItemRow>(
            ui(),
            {.config = {.style = style}, .add = QuantityButton{true, countToSeven}, .counter = CountPart{6, true}});
        tapOn(style == basket ? glyphs::plus : glyphs::plusCircle);
        EXPECT_TRUE(phone.showsExactly("7"));
        EXPECT_TRUE(phone.showsExactly("1"));
        phone.wait(600ms);
        EXPECT_FALSE(phone.showsExactly("1"));
        place.remove();
    }
}

} // namespace
} // namespace fuvo
