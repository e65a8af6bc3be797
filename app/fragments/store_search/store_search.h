#pragma once

#include "app/data/screen_params/store.h"
#include "app/fragments/store_search/store_search_view.h"
#include "app/screen/fragment.h"

namespace fuvo {

/// Finds the open store's products by a part of their name, and adds them to the basket as the menu does.
class StoreSearchFragment : public Fragment {
public:
    using Fragment::Fragment;

    void onCreate() override;
    void backTouched() override;

    void search(std::string_view text);
    void searchSubmittedCalllback() { view_.removeFocus(); }

    /// Whether the store takes orders from its menu now.
    [[nodiscard]] bool canOrder() const;
    void add(const ProductPtr& product);
    void showProductPage(const ProductPtr& product);

private:
    const StoreSearchParams params_ = params<StoreSearchParams>();
    StoreSearchView view_{*this};
};

} // namespace fuvo
