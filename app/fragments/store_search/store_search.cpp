/*
 * Answers each search afresh by clearing the view's rows and adding either the matching products
 * or one line of apology. The products and the store come from the screen parameters and do not
 * change. Adding a product or opening its page goes through shared menu functions, with a callback
 * that updates the counters.
 */
#include "app/fragments/store_search/store_search.h"

#include "app/fragments/store_search/product_search.h"
#include "app/screen/menu_ordering.h"

namespace fuvo {

void StoreSearchFragment::onCreate()
{
    view_.setFocus();
    view_.addCategory("wpisz nazwę produktu aby wyszukać");
}

void StoreSearchFragment::backTouched()
{
    view_.removeFocus();
    close();
}

void StoreSearchFragment::search(std::string_view text)
{
    view_.removeAllItems();
    if (const ProductList hits = searchProducts(params_.products, text); hits.empty())
        view_.addCategory("Niestety, nie znaleźliśmy nic co pasuje");
    else
        view_.addItems(hits);
}

bool StoreSearchFragment::canOrder() const
{
    // The prefix is needed: a plain canOrder would find this member, which takes no argument.
    return takesOrders(app, params_.store) && fuvo::canOrder(*params_.store);
}

void StoreSearchFragment::add(const ProductPtr& product)
{
    // For a product without choices the search field keeps its focus here.
    if (hasChoices(*product))
        view_.removeFocus();
    addOrChoose(*this, product, params_.store, [this] { view_.updateCounters(); });
}

void StoreSearchFragment::showProductPage(const ProductPtr& product)
{
    view_.removeFocus();
    openProduct(*this, product, params_.store, [this] { view_.updateCounters(); });
}

} // namespace fuvo
