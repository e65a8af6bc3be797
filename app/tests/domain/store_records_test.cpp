/*
 * Replays a JSON table of stores and menus through the app's decoders, delivery terms, menu
 * filters, basket and checkout sums, and compares the outcome with the answers in the table. A
 * case holds just what differs from a shared base record: its changes are patched into a copy,
 * which is then decoded into typed records. The customer's place, the clock and the basket live in
 * the test app and outlast a case, so they are set afresh on every round. The first test checks
 * delivery terms and opening; the second carries a menu through to an order's answer and total.
 */
#include <fstream>

#include "app/data/menu_cache.h"
#include "app/data/records/decoders.h"
#include "app/fragments/product/product_choice.h"
#include "app/misc/menu_terms.h"
#include "app/scenes/checkout/amounts.h"
#include "app/scenes/checkout/new_form.h"
#include "app/scenes/store/menu.h"
#include "app/screen/menu_ordering.h"
#include "app/services/delivery.h"
#include "app/tests/domain/services_test.h"

// The table of store records that the backend's tests read too: the app must show for each store what the backend
// charges and refuses.

namespace fuvo {
namespace {

using namespace testing;
using Json = nlohmann::json;

Json readTable()
{
    // If the file cannot be opened, parse throws on the empty input, so the test fails instead of
    // passing with no cases.
    std::ifstream file{FUVO_STORE_RECORDS};
    return Json::parse(file);
}

/// Sets `value` at a dotted path, making the records on the way. A number in the path is a place in a list.
void setAt(Json& record, const std::string& path, const Json& value)
{
    // A pointer, because the walk moves from field to field and a reference could not be pointed
    // elsewhere.
    Json* field = &record;
    for (const auto part : std::views::split(path, '.')) {
        const std::string key{part.begin(), part.end()};
        // For the path "a.1.b", `a` is found or made in the record, 1 is taken as an index if `a`
        // is a list, and `b` is found or made in that entry. A missing key starts as null and
        // turns into an object at the next step. Lists do not grow: an index past the end throws.
        field = field->is_array() ? &field->at(std::stoul(key)) : &(*field)[key];
    }
    *field = value;
}

// Reads a wall clock without an offset, such as "2024-06-10 12:00". Text that ends early leaves
// the later fields as LocalTime starts them.
platform::LocalTime localTime(const std::string& text)
{
    platform::LocalTime time;
    std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &time.year, &time.month, &time.day, &time.hour, &time.minute);
    return time;
}

// Keeps null apart from 0, so that "no free delivery" and "free from 0" compare as different
// answers.
std::optional<double> orNone(const Json& value)
{
    return value.is_null() ? std::nullopt : std::optional{value.get<double>()};
}

// The helpers go from JSON to records, from records to a filled basket, and from the basket to the
// answer that a case expects.
class StoreRecords : public ServicesTest {
protected:
    /// The table's store with a case's changes at their dotted paths.
    static StorePtr storeWith(Json record, const Json& changes)
    {
        // The keys come sorted, so a change to `a` is made before one to `a.b` and does not wipe
        // it out. `record` is the function's own copy, which leaves the table intact for the next
        // case.
        for (const auto& [path, value] : changes.items())
            setAt(record, path, value);
        return std::make_shared<Store>(JsonReader{record}.as<Store>());
    }

    /// Delivers to the customer at `point`, and measures how far the store is from them.
    void placeCustomer(const Json& point, Store& store)
    {
        const GeoPoint customer = JsonReader{point}.as<GeoPoint>();
        app().temp_data.set(temp::primaryDeliveryAddress,
                            {.latitude = customer.latitude, .longitude = customer.longitude});
        app().temp_data.set(temp::primaryDeliveryLocation, customer);
        // Comes last, because it works from the address data set above. The menu test reads
        // `distance` from the store afterwards.
        checkout::measureDistances(store, app().temp_data);
    }

    struct Menu {
        ProductList products;
        CategoryList categories;
    };

    /// The products of a case in the table's order, each with the fields that every product has.
    static Menu menuOf(const Json& menu, const Json& each)
    {
        Json records = menu["products"];
        const Json changes = each.value("change", Json::object());
        for (const auto& [path, value] : changes.items()) {
            // A key without a dot adds a product or replaces it whole; a dotted one changes a
            // single field inside a product.
            if (path.find('.') == std::string::npos)
                records[path] = value;
            else
                setAt(records, path, value);
        }
        Menu found;
        for (auto& [id, fields] : records.items()) {
            Json record = menu["every_product"];
            // The product's own fields win over the shared ones. The merge is one level deep: a
            // nested object in `fields` replaces the shared object entirely.
            record.update(fields);
            record["objectId"] = id;
            found.products.push_back(std::make_shared<Product>(JsonReader{record}.as<Product>()));
        }
        // A single category carries the case's rule. Without one it gets an empty rule object.
        const Json category{{"objectId", "mains"}, {"rule", each.value("category", Json::object())}};
        found.categories.push_back(JsonReader{category}.as<Category>());
        return found;
    }

    // Null means that the product is not in the list, which callers take as "not served".
    ProductPtr find(const ProductList& products, const std::string& id)
    {
        const auto found = std::ranges::find(products, id, &Product::objectId);
        return found == products.end() ? nullptr : *found;
    }

    /// The options that the customer picks in the product overlay, each in its group; none where it refuses one.
    static std::optional<std::vector<OptionItem>> chosenIn(const Json& choices, const Product& product,
                                                           const ProductList& served)
    {
        ProductChoice choice{product};
        // The groups are built from the served products, not from the whole menu.
        choice.offer(buildOptionGroups(product.objectId, product.options, served, "pln"));
        const OptionGroups& groups = choice.groups();
        for (const Json& pick : choices) {
            const auto group = std::ranges::find(groups, pick["group"].get<std::string>(), &OptionGroup::object_id);
            if (group == groups.end())
                return std::nullopt;
            const auto option = std::ranges::find(group->items, pick["option"].get<std::string>(), &Product::objectId);
            // The end check has to come first, since the option is dereferenced for the toggle.
            // toggleOption takes the group's position, hence the subtraction, and its false counts
            // as a refusal.
            if (option == group->items.end() ||
                !choice.toggleOption(static_cast<std::size_t>(group - groups.begin()), *option))
                return std::nullopt;
        }
        // Asked after the last pick, because a group that needs two options is still unmet after
        // the first.
        if (choice.lastUnmetGroup())
            return std::nullopt;
        return choice.chosenOptions();
    }

    /// Puts an entry of the basket in as the menu's "+" and the product overlay do; false where the app does not let
    /// the customer.
    bool putIn(const Json& entry, const ProductList& served)
    {
        Basket& basket = app().store_basket;
        const ProductPtr product = find(served, entry["product"].get<std::string>());
        std::vector<OptionItem> options;
        for (const Json& id : entry.value("options", Json::array())) {
            const ProductPtr option = find(served, id.get<std::string>());
            if (!option)
                return false;
            options.push_back({*option, {}, {}});
        }
        // `options` go in directly by product id, while `choices` have to pass the overlay's group
        // rules. An entry may have both.
        if (entry.contains("choices")) {
            const auto chosen = product ? chosenIn(entry["choices"], *product, served) : std::nullopt;
            if (!chosen)
                return false;
            options.insert(options.end(), chosen->begin(), chosen->end());
        }
        const std::optional<int> size = entry.contains("size") ? std::optional{entry["size"].get<int>()} : std::nullopt;
        // Units go in one by one, so with room for 2 a quantity of 3 is refused at the third. The
        // units before it stay in the basket until answerOf clears it for the next case.
        for (int unit = 0; unit < entry.value("quantity", 1); ++unit) {
            if (!product || !basket.canAddToBasket(*product, options))
                return false;
            const std::optional<std::string> uid = basket.addItem(*product);
            if (!uid)
                return false;
            // Sizes in the table count from 1: size 2 takes its tag from modifiers.at(1), while
            // setModifier is given the 2 itself. A size outside the list throws.
            const std::string sizeTag = size ? product->modifiers.at(*size - 1).tag : "";
            for (const OptionItem& option : options)
                basket.addVariant(*product, option, sizeTag);
            if (size)
                basket.setModifier(*uid, *size);
        }
        return true;
    }

    /// What stops the customer first, as the order's refusal would name it; "ok" where nothing does.
    std::string answerOf(const Json& each, const StorePtr& store, const checkout::DeliveryTerms& terms,
                         const ProductList& served, double& total)
    {
        // The order of the checks decides the answer: a closed store hides a missing product, and
        // a missing product hides an unmet minimum. `total` is written just before "ok", so after
        // a refusal it keeps the caller's value.
        if (!takesOrders(app(), store))
            return "store_is_closed";
        Basket& basket = app().store_basket;
        basket.clearBasket();
        // These go in without a basket entry in the case, before the customer's own products.
        for (const ProductPtr& product : automaticProducts(served))
            basket.addItem(*product);
        for (const Json& entry : each["basket"]) {
            if (!putIn(entry, served))
                return "product_not_available";
        }
        const int days = each.value("days", 1);
        // An empty `allowed` sets no limit. With 2 days in stock, an order for 3 days is refused.
        // A one-day order skips this check, as putIn has already asked the basket about its units.
        if (const auto allowed = daysInStock(basket.getItems()); days > 1 && allowed && days > *allowed)
            return "product_not_available";

        OrderForm form{.selected_delivery_type = fromWireName<DeliveryType>(each.value("delivery_type", "collect"))};
        // An order for 3 days gets entries at 0, 1 and 2 days after the epoch; a one-day order
        // still gets one.
        for (int day = 0; day < days; ++day)
            form.repeat_information.push_back({Timestamp{std::chrono::days{day}}});
        // Has to run before the two calls below, which read the amounts from the form.
        checkout::workOutAmounts(form, basket.getItems(), terms, {});
        // The minimum binds deliveries alone, and a base equal to it is enough.
        if (form.selected_delivery_type == DeliveryType::delivery &&
            checkout::minimumOrderBase(form) < terms.minimumOrder)
            return "minimum_order_not_met";
        total = checkout::amountToPay(form);
        return "ok";
    }
};

TEST_F(StoreRecords, ReadAsTheBackendReadsThem)
{
    const Json table = readTable();
    // An empty list would skip the loop and let the test pass without checking anything.
    ASSERT_FALSE(table["cases"].empty());
    for (const Json& each : table["cases"]) {
        SCOPED_TRACE(each["name"].get<std::string>());
        const Json& record = table["store"];
        const StorePtr store = storeWith(record, each.value("change", Json::object()));
        placeCustomer(each.value("customer", table["customer"]), *store);
        const Delivery::Terms terms = Delivery::getDeliveryPrice(*store);
        const FreeDeliveryThreshold& threshold = store->deliveryInformation.free_from_order_value;

        EXPECT_EQ(app().services.delivery.getStatus(store) == DeliveryStatus::ok, each["delivers"].get<bool>());
        // The table writes 0 where the app has no price or no minimum.
        EXPECT_EQ(terms.price.value_or(0), each["price"].get<double>());
        EXPECT_EQ(terms.minimum_order.value_or(0), each["minimum"].get<double>());
        EXPECT_EQ(threshold.is_active ? std::optional{threshold.value} : std::nullopt, orNone(each["free_from"]));
        EXPECT_EQ(menuSourceId(*store), each.value("menu_from", record["objectId"].get<std::string>()));

        // Set on every round, with the table's common time as the fallback, so that the hour of
        // the previous case does not carry over.
        device.clock().setLocal(localTime(each.value("at", table["at"].get<std::string>())));
        EXPECT_EQ(takesOrders(app(), store), each["open"].get<bool>());
    }
}

TEST_F(StoreRecords, MenusServeAndChargeAsTheBackendDoes)
{
    const Json table = readTable();
    const Json& menu = table["menu"];
    ASSERT_FALSE(menu["cases"].empty());
    for (const Json& each : menu["cases"]) {
        SCOPED_TRACE(each["name"].get<std::string>());
        const StorePtr store = storeWith(table["store"], each.value("store", Json::object()));
        placeCustomer(table["customer"], *store);
        const Delivery::Terms zone = Delivery::getDeliveryPrice(*store);
        const checkout::DeliveryTerms terms{zone.price.value_or(0), zone.minimum_order.value_or(0),
                                            store->deliveryInformation.free_from_order_value,
                                            store->distance.value_or(0)};

        device.clock().setLocal(localTime(each.value("at", table["at"].get<std::string>())));
        const platform::WallClock& clock = app().store_clock;
        const auto [products, categories] = menuOf(menu, each);
        // Two filters in a row: first the products' own availability, then the categories' rules.
        // Both go by the store's clock, so the device clock has to be set before this.
        const ProductList served = inShownCategories(availableProducts(products, clock.localNow()), categories,
                                                     clock.now(), clock.localNow().hour);
        std::vector<std::string> offMenu;
        for (const ProductPtr& product : products) {
            if (!find(served, product->objectId))
                offMenu.push_back(product->objectId);
        }
        EXPECT_THAT(offMenu, UnorderedElementsAreArray(each.value("off_menu", std::vector<std::string>{})));

        double total = 0;
        EXPECT_EQ(answerOf(each, store, terms, served, total), each["order"].get<std::string>());
        // Refused cases may leave the total out.
        if (each.contains("total")) {
            EXPECT_EQ(total, each["total"].get<double>());
        }
    }
}

} // namespace
} // namespace fuvo
