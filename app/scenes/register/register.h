#pragma once

#include "app/data/requests/account.h"
#include "app/scenes/register/register_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// Puts an e-mail address and a password on the device account, then restarts at the splash, which logs in with them.
class RegisterScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override { setButtonStatus(); }

    void updateModel(CredentialsQuery typed) { typed_ = std::move(typed); }
    void setButtonStatus();
    void registerAccount(const CredentialsQuery& typed);
    void acceptAgreementTouched();
    void agreementTouched() { openInBrowser(app.temp_data.get(temp::privacyPolicyUrl)); }

private:
    void send(const CredentialsQuery& credentials);
    void restart();
    void reportFailure();

    CredentialsQuery typed_;
    bool agreement_is_on_ = false;
    RegisterView view_{*this};
};

} // namespace fuvo
