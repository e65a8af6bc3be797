#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/misc/basket_item.h"
#include "app/misc/collaborators.h"
#include "app/misc/publisher.h"
#include "app/services/product_options.h"

namespace fuvo {

class Analytics;

/// The basket of the store being viewed, in memory only; its callers see to it that it holds one store's products.
/// Subscribers hear the rows and their counted quantity. A reference to a row is good until the next change.
class Basket : public Publisher<const BasketItems&, int> {
public:
    /// `currency` is read anew for every label; `newId` gives the rows their uids.
    Basket(app_framework::Api& api, ui_framework::Ui& ui, const app_framework::Strings& strings,
           const Analytics& analytics, const std::string& currency, std::function<std::string()> newId);

    /// Adds one unit and answers its row's uid; a product with options or sizes gets a row for each unit. Answers
    /// nothing when the stock forbids it, and "" for an automatic row that is already there.
    std::optional<std::string> addItem(Product product);

    /// Adds an option to the product's latest row.
    void addVariant(const Product& product, Product option, std::string sizeTag = {});

    /// Gives the row the size at `position`, counted from 1, and its options their prices for that size. Call it once,
    /// after the options were added.
    void setModifier(std::string_view uid, int position);

    /// Takes a unit off the product's latest row; its last unit takes the row and its options with it.
    void removeItem(const Product& product);
    void removeItemByUid(const BasketItem& item);

    /// Also drops the note. Subscribers are not told.
    void clearBasket();

    /// Holds the rows to the menu as it is served now: they take its prices, stock and categories and their sizes'
    /// places on it, and an automatic row that it no longer offers on the same terms goes with its options. Answers
    /// whether what the rows cost or count towards changed.
    bool followMenu(const ProductList& served);

    /// Takes out the customer's rows that the menu as it is served now does not serve as they stand for an order of
    /// `days` days, each with its options (`unservedRows`); automatic rows are `followMenu`'s. Answers whether any
    /// went.
    bool withdraw(const ProductList& menu, const ProductList& served, int days);

    /// Automatic rows do not count.
    [[nodiscard]] bool isBasketEmpty() const { return countedQuantity(items_) == 0; }
    [[nodiscard]] const BasketItems& getItems() const { return items_; }
    /// The latest row of a product, or null.
    [[nodiscard]] const BasketItem* getItem(std::string_view objectId) const;
    /// Without options and free delivery; promotions stay.
    [[nodiscard]] BasketItems getItemsWithoutVariants() const;
    [[nodiscard]] int getItemQuantity(std::string_view objectId) const;

    /// Whether the stock allows one more unit. Tells the customer when it does not.
    bool canAddToBasket(const Product& product) const;
    /// The same for a unit with these options, each of which takes a unit of its own stock.
    bool canAddToBasket(const Product& product, const std::vector<OptionItem>& options) const;

    void setNote(std::string note) { note_ = std::move(note); }
    [[nodiscard]] const std::string& getNote() const { return note_; }

    /// The strip that shows the total, centred on its origin. It slides away while the basket is empty.
    platform::Group& newStatusUi(platform::Group& parent, std::string tag, std::function<void()> onTap = {});

private:
    [[nodiscard]] std::string addUnit(const Product& product);
    void removeUnit(const BasketItem* row);
    void publishChange() { publish(items_, countedQuantity(items_)); }

    app_framework::Api& api_;
    ui_framework::Ui& ui_;
    const app_framework::Strings& strings_;
    const Analytics& analytics_;
    const std::string& currency_;
    std::function<std::string()> newId_;
    BasketItems items_;
    std::string note_;
    platform::Lifetime lifetime_;
};

} // namespace fuvo
