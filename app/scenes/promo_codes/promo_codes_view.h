#pragma once

#include "app/data/records/promo_code.h"
#include "app/screen/page.h"

namespace fuvo {

class PromoCodesScene;

/// A row for each code, with the button that adds one floating over them.
class PromoCodesView : public Page {
public:
    explicit PromoCodesView(PromoCodesScene& scene);

    /// Given none, it says that there are none.
    void addItems(const PromoCodeList& codes);
    void removeAllItems() { list_.removeAllItems(); }

private:
    void addCode(const PromoCodeRedeemed& redeemed);

    PromoCodesScene& scene_;
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
