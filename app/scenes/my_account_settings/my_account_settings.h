#pragma once

#include "app/data/requests/account.h"
#include "app/scenes/my_account_settings/my_account_settings_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The delivery address, the consents and the push topics. A changed consent is saved at once; withdrawing the terms
/// erases the customer's data and signs them out.
class MyAccountSettingsScene : public Scene {
public:
    using Scene::Scene;

    /// A change that was never saved must not travel with a later request.
    void onDestroy() override { app.agreements.resetState(); }

    void addressTouched();
    void topicsTouched() { app.services.notification_from_store.openOptions(); }
    void agreementTouched() { openInBrowser(app.temp_data.get(temp::privacyPolicyUrl)); }
    void acceptAgreementTouched();
    void acceptMarketingAgreementTouched();
    void acceptMarketingPushAgreementTouched();

private:
    /// Calls `change` with the opposite of the saved consent, asking first when that withdraws it.
    void toggle(Agreement agreement, std::string warning, std::function<void(bool isOn)> change);
    void saveConsents(AgreementsQuery query);
    void onConsentsSaved();
    void eraseData();
    void logout();
    /// After a failure that the API layer has explained: the switches and the pending consents go back to the saved.
    void keepSavedConsents();
    void showSavedConsents();
    void giveUp();

    MyAccountSettingsView view_{*this};
};

} // namespace fuvo
