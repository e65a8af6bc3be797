/*
 * Lists the promo codes and sends a typed one to be redeemed. Creation, a successful send and a
 * lost answer all run load, whose result also decides whether unsentCode_ is still offered. A send
 * is bound to the app's lifetime, so its answer can arrive after the visit; it then refreshes
 * app.promo_codes instead of the screen.
 */
#include "app/scenes/promo_codes/promo_codes.h"

#include <algorithm>

#include "app/data/requests/loyalty.h"
#include "app/data/screen_params/store.h"
#include "platform/core/utf8.h"
#include "ui_framework/ui/input_popup.h"

namespace fuvo {

void PromoCodesScene::onCreate()
{
    app.lockUi(false);
    load();
}

void PromoCodesScene::redeemPromoCode()
{
    // The popup declares a single input, so front() is the typed code.
    const auto confirm = [this](const ui_framework::InputPopupValues& values) { send(values.front().text); };
    ui.inputPopup.create(untilLeft,
                         {.title = {.text = "Wpisz kod promocyjny"},
                          .input = {{.placeholder = {.text = "KOD"}, .text = unsentCode_, .isRequired = true}},
                          .confirm = {.text = app.strings.getKey("btn_save"), .touchCallback = confirm}});
}

bool PromoCodesScene::leadsToStore(const PromoCodeDefinition& code)
{
    return code.targetType != PromoCodeTarget::all && !code.target.empty();
}

void PromoCodesScene::onRowTouch(const PromoCodeDefinition& code)
{
    app.goTo("store", {.params = StoreParams{.store_object_id = code.target}});
}

void PromoCodesScene::load()
{
    latestLoad_.renew();
    view_.showLoader();
    // The rows on screen stay until a new list replaces them.
    const auto show = [this](const PromoCodeList& codes) {
        view_.hideLoader();
        // The request is bound to latestLoad_, not to the visit, so it can answer after the screen
        // was left. The rows and unsentCode_ then stay as they are.
        if (!untilLeft.isAlive())
            return;
        view_.removeAllItems();
        view_.addItems(codes);
        forgetIfTaken(codes);
    };
    app.promo_codes.load(
        latestLoad_,
        {.onSuccess = show, .onError = [this] { failed(); }, .onAbandoned = [this] { view_.hideLoader(); }});
}

void PromoCodesScene::send(const std::string& code)
{
    // Captures app and visit on their own, so that the test and the refresh need nothing from a
    // scene that may be gone.
    const auto reload = [this, &app = app, visit = platform::Owner{untilLeft}] {
        if (!visit.isAlive())
            return app.promo_codes.refresh(true);
        unsentCode_.clear();
        load();
    };
    // The code may have been taken before its answer was lost, so the list is read again to show whether it was.
    const auto lost = [this, &app = app, code, visit = platform::Owner{untilLeft}] {
        if (!visit.isAlive())
            return app.promo_codes.refresh(true);
        failed();
        load();
    };
    const std::function<void()> hideLoader = lifetime.guard([this] { view_.hideLoader(); });
    // Kept before the request goes out, so that after a lost answer the popup can offer it again.
    unsentCode_ = code;
    view_.showLoader();
    app.api.get(requests::redeemPromoCode, app.lifetime,
                {.query = {.code = code}, .onSuccess = reload, .onError = lost, .onAbandoned = hideLoader});
}

void PromoCodesScene::forgetIfTaken(const PromoCodeList& codes)
{
    // The backend matches the code in lower case.
    const std::string sought = platform::utf8::lower(unsentCode_);
    const auto isSought = [&sought](const PromoCodeRedeemed& code) {
        return platform::utf8::lower(code.parent.code) == sought;
    };
    // If "Abc" was sent and the list holds "ABC", both become "abc" and the code is forgotten.
    // Without a match it stays for the next popup.
    if (std::ranges::any_of(codes, isSought))
        unsentCode_.clear();
}

void PromoCodesScene::failed()
{
    view_.hideLoader();
    if (untilLeft.isAlive())
        showFailureToast();
}

} // namespace fuvo
