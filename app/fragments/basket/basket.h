#pragma once

#include "app/data/screen_params/store.h"
#include "app/fragments/basket/basket_view.h"
#include "app/screen/fragment.h"

namespace fuvo {

/// The sheet over the store page that lists the basket, takes units out of it and leads to the checkout. However it
/// goes away, its opener hears the result once.
class BasketFragment : public Fragment {
public:
    using Fragment::Fragment;

    void onCreate() override;
    void onDestroy() override;
    void backTouched() override;

    void removeUnit(const BasketItem& line);
    void goToCheckout();

private:
    void getProducts();

    const BasketParams params_ = params<BasketParams>();
    BasketResult result_ = BasketResult::update;
    bool isClosing_ = false;
    BasketSheetView view_{*this};
};

} // namespace fuvo
