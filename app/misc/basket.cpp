/*
 * Keeps the basket as one flat list of rows, where an option is appended as a row of its own that
 * shares its product's uid. A unit passes the stock check, then addUnit raises a quantity or
 * appends a row; addVariant and after it setModifier complete that row. Menu changes drop rows by
 * uid, so a product and its options go together. Changes end in publishChange, which the status
 * strip follows; clearBasket is the exception.
 */
#include "app/misc/basket.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "app/data/requests/account.h"
#include "app/misc/basket_strip.h"
#include "app/misc/menu_terms.h"
#include "app/services/analytics.h"
#include "app_framework/data/api.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/toast.h"

namespace fuvo {
namespace {

/// A product that offers no choices, so that all its units are alike.
bool isPlain(const Product& product)
{
    return product.options.empty() && product.modifiers.empty();
}

// Searches from the back, so the latest match wins. The pointer leads into the list itself and is
// good only until the list changes.
auto* findLast(auto& items, auto matches)
{
    const auto row = std::find_if(items.rbegin(), items.rend(), matches);
    return row == items.rend() ? nullptr : &*row;
}

void applySize(BasketItem& row, int index)
{
    const ProductModifier& size = row.modifiers.at(index);
    // The copy must be taken before the price and name change, or another unit added from this row
    // would start with the sized price and name.
    row.unsized = std::make_shared<const Product>(row.plainProduct());
    row.modifier = index;
    if (size.price)
        row.price = size.price;
    // A product "Pizza" with the size "L" becomes "Pizza | L". A second call would append again,
    // which is why a size is set once.
    if (!size.name.empty())
        row.name += " | " + size.name;
}

/// An option lists its prices in an order of its own, and need not have one for every size.
void applySizeTagged(BasketItem& option, std::string_view tag)
{
    // Sizes are matched by tag because positions differ: a product's third size "L" may be the
    // first one that an option lists. With no match the option keeps its own price.
    const auto size = std::ranges::find(option.modifiers, tag, &ProductModifier::tag);
    if (!tag.empty() && size != option.modifiers.end())
        applySize(option, static_cast<int>(size - option.modifiers.begin()));
}

} // namespace

Basket::Basket(app_framework::Api& api, ui_framework::Ui& ui, const app_framework::Strings& strings,
               const Analytics& analytics, const std::string& currency, std::function<std::string()> newId)
    : api_(api), ui_(ui), strings_(strings), analytics_(analytics), currency_(currency), newId_(std::move(newId))
{
}

std::optional<std::string> Basket::addItem(Product product)
{
    if (!canAddToBasket(product))
        return std::nullopt;

    api_.get(requests::userActivityAddedToBasket, lifetime_);
    // Without this check, addUnit would raise the quantity of a promotion or free delivery each
    // time it was put in again. Nothing changed, so nothing is published.
    if (isAutomatic(product) && isPlain(product) && getItem(product.objectId))
        return "";

    const std::string uid = addUnit(product);
    publishChange();
    analytics_.logEvent("add_product_to_basket", product.name, product.objectId);
    return uid;
}

void Basket::addVariant(const Product& product, Product option, std::string sizeTag)
{
    // With several rows of one product the option goes to the latest, so options must be added
    // before the next unit of that product.
    BasketItem* parent = findLast(items_, [&](const BasketItem& row) { return row.objectId == product.objectId; });
    if (!parent)
        return;

    // The parent is used here and for the uid below, before the new row is appended: growing the
    // list can move its rows and leave this pointer dangling.
    parent->selected_options.push_back(option.objectId);
    BasketItem row{option, parent->uid};
    row.description.clear();
    row.modifier_tag = std::move(sizeTag);
    items_.push_back(std::move(row));
    publishChange();
    analytics_.logEvent("add_topping_to_basket", option.name, option.objectId);
}

void Basket::setModifier(std::string_view uid, int position)
{
    const auto product = std::ranges::find(items_, uid, &BasketItem::uid);
    // Position 2 of three sizes gives index 1. A position of 0 or 4, or an unknown uid, changes no
    // row, though subscribers are still told.
    if (product != items_.end() && position >= 1 && position <= std::ssize(product->modifiers)) {
        const int index = position - 1;
        applySize(*product, index);
        // The product's row comes before its options, so the search above found it and the options
        // are looked for only after it.
        for (auto row = std::next(product); row != items_.end(); ++row) {
            if (row->uid == uid)
                applySizeTagged(*row, product->modifiers[index].tag);
        }
    }
    publishChange();
}

void Basket::removeItem(const Product& product)
{
    removeUnit(getItem(product.objectId));
}

void Basket::removeItemByUid(const BasketItem& item)
{
    // The uid alone would not do, since a product's row and its options share it.
    removeUnit(
        findLast(items_, [&](const BasketItem& row) { return row.objectId == item.objectId && row.uid == item.uid; }));
}

void Basket::clearBasket()
{
    items_.clear();
    note_.clear();
}

bool Basket::followMenu(const ProductList& served)
{
    // Holds copies of the rows, so erasing from the basket below does not disturb the loop over
    // them.
    const BasketItems outdated = outdatedRows(items_, served);
    for (const BasketItem& offer : outdated)
        std::erase_if(items_, [&offer](const BasketItem& row) { return row.uid == offer.uid; });
    BasketItems repriced = repricedRows(items_, served);
    // Only price and category decide whether subscribers hear of a change.
    const auto charging = [](const BasketItem& row) { return std::tie(row.price, row.categoryObjectId); };
    const bool isRepriced = !std::ranges::equal(items_, repriced, {}, charging, charging);
    // Taken over even when the charges are equal, so anything else that differs in the new rows
    // goes in silently.
    items_ = std::move(repriced);
    if (outdated.empty() && !isRepriced)
        return false;
    publishChange();
    return true;
}

bool Basket::withdraw(const ProductList& menu, const ProductList& served, int days)
{
    const BasketItems unserved = unservedRows(items_, menu, served, days);
    if (unserved.empty())
        return false;
    std::erase_if(items_, [&unserved](const BasketItem& row) {
        return std::ranges::find(unserved, row.uid, &BasketItem::uid) != unserved.end();
    });
    publishChange();
    return true;
}

const BasketItem* Basket::getItem(std::string_view objectId) const
{
    return findLast(items_, [&](const BasketItem& row) { return row.objectId == objectId; });
}

BasketItems Basket::getItemsWithoutVariants() const
{
    BasketItems rows = items_;
    std::erase_if(rows, [](const BasketItem& row) {
        return row.tag == product_tags::variant || row.tag == product_tags::option ||
               row.tag == product_tags::freeDelivery || row.tag == "promo";
    });
    return rows;
}

int Basket::getItemQuantity(std::string_view objectId) const
{
    // Summed over the rows, since a product with sizes or options has a row for each unit.
    int quantity = 0;
    for (const BasketItem& row : items_)
        quantity += row.objectId == objectId ? row.quantity : 0;
    return quantity;
}

bool Basket::canAddToBasket(const Product& product) const
{
    return canAddToBasket(product, {});
}

bool Basket::canAddToBasket(const Product& product, const std::vector<OptionItem>& options) const
{
    const auto hasStock = [this](const Product& unit) {
        // With a stock of 3, a third unit passes while the basket holds 2, and a fourth is
        // refused.
        return unit.stock == Product::unlimitedStock || getItemQuantity(unit.objectId) < unit.stock;
    };
    if (hasStock(product) && std::ranges::all_of(options, hasStock))
        return true;

    ui_.newToast({.config = {.y = ui_.screen.contentHeight / 2}, .label = {.text = "NIE można więcej dodać."}});
    return false;
}

platform::Group& Basket::newStatusUi(platform::Group& parent, std::string tag, std::function<void()> onTap)
{
    auto& strip = parent.add<BasketStrip>(ui_, std::move(onTap));
    const auto updateState = [this, &strip](const BasketItems& items, int count) {
        strip.updateState(basketLabel(items, strings_, currency_), count > 0);
    };
    // Sets the strip from the rows already there, without waiting for the next change. A basket
    // with nothing but automatic rows counts 0 and keeps it hidden.
    updateState(items_, countedQuantity(items_));
    // Bound to the strip's lifetime because the callback holds a reference to the strip.
    subscribe(strip.lifetime, {.callback = updateState, .tag = std::move(tag)});
    return strip;
}

std::string Basket::addUnit(const Product& product)
{
    if (!isPlain(product) || !getItem(product.objectId))
        return items_.emplace_back(BasketItem{product, newId_()}).uid;

    for (BasketItem& row : items_) {
        if (row.objectId == product.objectId)
            ++row.quantity;
    }
    return getItem(product.objectId)->uid;
}

void Basket::removeUnit(const BasketItem* row)
{
    if (row) {
        // Turns the read-only pointer into an iterator that can change the row, so the pointer
        // must lead into this list and not to a copy.
        const auto position = items_.begin() + (row - items_.data());
        // A quantity of 3 goes to 2, then 1, and the next call erases the row. The uid is copied
        // for the last case because erasing shifts the rows it would be read from.
        if (position->quantity > 1)
            --position->quantity;
        else if (position->selected_options.empty())
            items_.erase(position);
        else
            std::erase_if(items_, [uid = row->uid](const BasketItem& other) { return other.uid == uid; });
    }
    publishChange();
}

} // namespace fuvo
