#pragma once

#include <string>

#include "app/scenes/promo_codes/promo_codes_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The promo codes that the customer can still use, and the way to add one. Every list that it loads is also stored for
/// the checkout, even when the screen has been left by then.
class PromoCodesScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;

    /// Asks for a code to add.
    void redeemPromoCode();

    /// Only a code of one store leads anywhere.
    [[nodiscard]] static bool leadsToStore(const PromoCodeDefinition& code);
    void onRowTouch(const PromoCodeDefinition& code);

private:
    void load();
    void send(const std::string& code);
    void forgetIfTaken(const PromoCodeList& codes);
    void failed();

    platform::Lifetime latestLoad_;
    std::string unsentCode_; ///< The last code sent, offered again in the popup until it is taken.
    PromoCodesView view_{*this};
};

} // namespace fuvo
