/*
 * A page with a search bar above its results: focus and text calls go straight to the bar,
 * clearing goes to the list.
 */
#pragma once

#include <string>

#include "app/data/records/product.h"
#include "app/screen/page.h"
#include "ui_framework/ui/searchbar.h"

namespace fuvo {

class StoreSearchFragment;

class StoreSearchView : public Page {
public:
    explicit StoreSearchView(StoreSearchFragment& fragment);

    void setFocus() { searchbar_.setFocus(); }
    void removeFocus() { searchbar_.removeFocus(); }
    void setSearchText(std::string text) { searchbar_.setText(std::move(text)); }

    void addItems(const ProductList& products);
    void addCategory(std::string title);
    void removeAllItems() { list_.removeAllItems(); }
    void updateCounters();

private:
    StoreSearchFragment& fragment_;
    // References cannot be reseated, so the bar and the list bound in the constructor serve the
    // view for its whole life.
    ui_framework::Searchbar& searchbar_;
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
