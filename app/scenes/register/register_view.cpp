/*
 * Connects the fields, the consent row and the button to the scene. Typed text reaches the scene's
 * model through refreshModel, which runs when a field is submitted, the consent changes or the
 * form is saved.
 */
#include "app/scenes/register/register_view.h"

#include "app/scenes/register/register.h"
#include "app/ui/settings_row.h"

namespace fuvo {

RegisterView::RegisterView(RegisterScene& scene)
    : FormPage(scene, {.navbar = {{.title = "Rejestracja"}}, .loader = {.locksInput = true}}), scene_(scene)
{
    email_.setSubmittedCallback([this] {
        password_.setFocus();
        refreshModel();
    });
    password_.setSubmittedCallback([this] {
        password_.removeFocus();
        refreshModel();
    });
}

// The scene owns the consent flag: a touch on the row goes to acceptAgreementTouched, which sends
// the new value back here.
void RegisterView::setAgreementState(bool isOn)
{
    consent_.setOn(isOn);
    refreshModel();
}

SettingsRow& RegisterView::addConsentRow()
{
    return column.insert(
        column.add<SettingsRow>(ui, {.title = "Ustawiając login i hasło akceptujesz regulamin i politykę prywatności",
                                     .isOn = false,
                                     .onSwitch = [this] { scene_.acceptAgreementTouched(); },
                                     .onText = [this] { scene_.agreementTouched(); }}));
}

void RegisterView::refreshModel()
{
    // Must come before setButtonStatus, which judges the texts stored by this call.
    scene_.updateModel({email_.getText(), password_.getText()});
    scene_.setButtonStatus();
}

void RegisterView::save()
{
    email_.removeFocus();
    password_.removeFocus();
    refreshModel();
    scene_.registerAccount({email_.getText(), password_.getText()});
}

} // namespace fuvo
