/*
 * Changes the customer's consents and keeps the switches, the pending consents and the backend in
 * step. A touch goes through toggle(), which may ask first; then the pending consent and its
 * switch are changed and a request is sent. Success keeps the change, an abandoned request
 * restores the saved state, and an error closes the screen. Refusing the terms takes another path:
 * the data is erased and the customer is logged out.
 */
#include "app/scenes/my_account_settings/my_account_settings.h"

#include "app/data/screen_params/start.h"
#include "platform/display/system_ui.h"

namespace fuvo {

namespace {

constexpr auto termsWarning = "odznaczenie tej zgody spowoduje że zostaną usunięte informacje kontaktowe i ulubione z "
                              "bazydanych. Jesteś pewien?";
constexpr auto marketingWarning = "odznaczenie tej zgody spowoduje że nie będziemy wysyłać spersonalizowanych "
                                  "informacji o nowych miejscach i promocjach. Jesteś pewien?";
constexpr auto pushWarning =
    "odznaczenie tej zgody spowoduje że nie będziemy wysyłać dodatkowych informacji w formie PUSH odnosnie.";
constexpr auto savedNotice = "Zgody zaktualizowane";

} // namespace

void MyAccountSettingsScene::addressTouched()
{
    app.goTo("my_location", {.params = MyLocationParams{.show_all_fields = true}});
}

void MyAccountSettingsScene::acceptAgreementTouched()
{
    // The pending consent is updated before the request goes out, as the query itself carries no
    // consent, just the flag for marketing.
    toggle(Agreement::regulation_and_privacy_policy, termsWarning, [this](bool isOn) {
        app.agreements.updateStateRegulation(isOn);
        view_.setAgreementState(isOn);
        // Accepting is a plain save, while refusing erases the data instead of saving the refusal.
        if (isOn)
            saveConsents({.update_marketing_agreement = false});
        else
            eraseData();
    });
}

void MyAccountSettingsScene::acceptMarketingAgreementTouched()
{
    toggle(Agreement::marketing, marketingWarning, [this](bool isOn) {
        app.agreements.updateStateMarketing(isOn);
        view_.setMarketingAgreementState(isOn);
        saveConsents({.update_marketing_agreement = true});
    });
}

void MyAccountSettingsScene::acceptMarketingPushAgreementTouched()
{
    toggle(Agreement::marketing_push, pushWarning, [this](bool isOn) {
        app.agreements.updateStateMarketingPush(isOn);
        view_.setMarketingPushAgreementState(isOn);
        saveConsents({.update_marketing_agreement = true});
    });
}

// With a saved consent of false, change(true) runs at once; with true, the alert comes first and
// change(false) follows only from "tak odznacz". The other answer calls nothing, so neither the
// switch nor the pending consent has moved and there is nothing to undo.
void MyAccountSettingsScene::toggle(Agreement agreement, std::string warning, std::function<void(bool)> change)
{
    if (!app.agreements.getAgreementState(agreement))
        return change(true);

    // The buttons count from one, so this is the first label, "tak odznacz".
    constexpr int withdrawButton = 1;
    app.platform.systemUi.showAlert(untilLeft, {.title = "Uwaga",
                                                .message = std::move(warning),
                                                .buttons = {"tak odznacz", "nie, zostaw"},
                                                .onAnswer = [change = std::move(change)](int button) {
                                                    if (button == withdrawButton)
                                                        change(false);
                                                }});
}

// Shared by the three consents. Each of the three endings takes the loader down, which matters
// because it locks the input.
void MyAccountSettingsScene::saveConsents(AgreementsQuery query)
{
    view_.showLoader();
    app.api.get(requests::setAgreements, untilLeft,
                {.tag = "setAgreements",
                 .query = query,
                 .onSuccess = [this] { onConsentsSaved(); },
                 .onError = [this] { giveUp(); },
                 .onAbandoned = [this] { keepSavedConsents(); }});
}

void MyAccountSettingsScene::onConsentsSaved()
{
    view_.hideLoader();
    showToast(savedNotice);
    // A customer who accepts the terms stays on the screen. Saving a marketing consent while the
    // terms are refused goes on below: the address is forgotten and the app starts again from the
    // splash screen.
    if (app.agreements.getAgreementState(Agreement::regulation_and_privacy_policy))
        return;

    app.temp_data.unset(temp::primaryDeliveryAddress, temp::primaryDeliveryLocation);
    app.removeFromHistory();
    app.goTo("splash");
}

void MyAccountSettingsScene::eraseData()
{
    // The loader stays up from here into logout(), which does not show one itself and hides it
    // when it ends.
    const auto signOut = [this] {
        showToast(savedNotice);
        // The erasure has refused every consent, which shows while the customer is still here.
        showSavedConsents();
        logout();
    };
    view_.showLoader();
    app.api.get(requests::clearUserData, untilLeft,
                {.tag = "clearUserData",
                 .onSuccess = signOut,
                 .onError = [this] { giveUp(); },
                 .onAbandoned = [this] { keepSavedConsents(); }});
}

// Expects the loader to be showing already. If it fails, the customer stays on this screen with
// the data already erased.
void MyAccountSettingsScene::logout()
{
    const auto leave = [this] {
        view_.hideLoader();
        app.goTo("splash");
    };
    const auto stay = [this] {
        view_.hideLoader();
        showToast("Błąd, spróbuj jeszcze raz!", ui.colors.red);
    };
    app.api.get(requests::logout, untilLeft, {.onSuccess = leave, .onError = stay, .onAbandoned = stay});
}

void MyAccountSettingsScene::keepSavedConsents()
{
    view_.hideLoader();
    // The pending consents are reset first, because showSavedConsents() reads the state back from
    // the same place.
    app.agreements.resetState();
    showSavedConsents();
}

void MyAccountSettingsScene::showSavedConsents()
{
    view_.setAgreementState(app.agreements.getAgreementState(Agreement::regulation_and_privacy_policy));
    view_.setMarketingAgreementState(app.agreements.getAgreementState(Agreement::marketing));
    view_.setMarketingPushAgreementState(app.agreements.getAgreementState(Agreement::marketing_push));
}

// The switches are not put back, since the screen is left at once and onDestroy() drops the
// pending consents.
void MyAccountSettingsScene::giveUp()
{
    view_.hideLoader();
    showToast("Wystapił problem przy zapisywaniu zgód");
    backTouched();
}

} // namespace fuvo
