#pragma once

#include "app/data/screen_params/store.h"
#include "app/fragments/product/product_choice.h"
#include "app/fragments/product/product_view.h"
#include "app/screen/fragment.h"

namespace fuvo {

/// Shows one product, lets the customer pick its size and options, and puts one unit of it into the basket.
class ProductFragment : public Fragment {
public:
    /// Throws without a product in its `ProductParams`.
    ProductFragment(App& application, app_framework::FragmentContainer& fragment);

    void onCreate() override;
    void backTouched() override;

    [[nodiscard]] const ProductChoice& choice() const { return choice_; }

    void chooseSize(std::size_t position);
    void toggleOption(std::size_t group, const OptionItem& option);
    void addToBasket();
    void removeItem();

private:
    enum class Groups { awaited, arrived, failed };

    void loadOptionGroups();
    void settleOptionGroups(Groups outcome);
    void fillWhenComplete();
    void updateButton();
    void putIntoBasket();
    void showToastAt(double shareOfHeight, std::string text);

    const ProductParams params_;
    ProductChoice choice_;
    Groups groups_ = Groups::awaited;
    bool isFillerDue_ = false;
    bool isClosing_ = false;
    ProductView view_{*this};
};

} // namespace fuvo
