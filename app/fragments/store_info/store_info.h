#pragma once

#include "app/fragments/store_info/store_info_view.h"
#include "app/screen/fragment.h"

namespace fuvo {

/// A listed store's name and address, with the ways to find it, to call it and to hear of its promotions.
class StoreInfoFragment : public Fragment {
public:
    using Fragment::Fragment;

    void onCreate() override;
    void backTouched() override;

    void showOnMap();
    void call();

private:
    Store store_;
    StoreInfoView view_{*this};
};

} // namespace fuvo
