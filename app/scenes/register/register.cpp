/*
 * Enables the save button once the form is complete, checks the credentials and sends them. The
 * request is bound to the app's lifetime, while the screen's part of each answer goes through
 * untilLeft.guard. The saved login and the agreement state are therefore settled even when the
 * customer has left.
 */
#include "app/scenes/register/register.h"

#include "app/misc/saved_login.h"
#include "app/scenes/register/credential_rules.h"

namespace fuvo {

namespace {

constexpr double midScreen = 0.5;

} // namespace

void RegisterScene::setButtonStatus()
{
    if (!typed_.username.empty() && !typed_.password.empty() && agreement_is_on_)
        view_.enableButton();
    else
        view_.disableButton();
}

void RegisterScene::acceptAgreementTouched()
{
    agreement_is_on_ = !agreement_is_on_;
    // Leads back to setButtonStatus through the view's refreshModel, so the flag must be flipped
    // first.
    view_.setAgreementState(agreement_is_on_);
}

void RegisterScene::registerAccount(const CredentialsQuery& typed)
{
    // The rules see the texts as typed. Cleaning follows and touches just the username, so
    // capitals and spaces in the password are kept.
    if (const auto fault = findCredentialsFault(typed.username, typed.password))
        showToast(*fault, ui.colors.red, midScreen);
    else
        send({.username = cleanUsername(typed.username), .password = typed.password});
}

void RegisterScene::send(const CredentialsQuery& credentials)
{
    // The old login stops working with this request, so the new one is saved whatever became of the screen.
    const auto adopt = [&app = app, credentials, leave = untilLeft.guard([this] { restart(); })] {
        // Saving comes first and leave() last, because the splash that it opens logs in with the
        // saved values.
        saveLogin(app.save_data, {.username = credentials.username, .password = credentials.password});
        app.backend.forgetSessionToken();
        leave();
    };
    // Read before the update below overwrites it, so that undo restores the earlier state: an
    // agreement accepted before stays accepted after a failure.
    const bool hadAccepted = app.agreements.getTempAgreementState(Agreement::regulation_and_privacy_policy);
    const auto undo = [&app = app, hadAccepted, report = untilLeft.guard([this] { reportFailure(); })] {
        app.agreements.updateStateRegulation(hadAccepted);
        report();
    };

    app.agreements.updateStateRegulation(true);
    view_.showLoader();
    app.api.get(requests::setUsernameAndPassword, app.lifetime,
                {.tag = "setUsernameAndPassword",
                 .query = credentials,
                 .onSuccess = adopt,
                 .onError = undo,
                 .onAbandoned = undo});
}

void RegisterScene::restart()
{
    view_.hideLoader();
    app.removeFromHistory();
    app.goTo("splash");
    showToast("login i hasło zostało zmienione.");
}

void RegisterScene::reportFailure()
{
    view_.hideLoader();
    showToast("Rejestracja nie powiodła się. Spróbuj ponownie lub użyj innego adresu email.", ui.colors.red, midScreen);
}

} // namespace fuvo
