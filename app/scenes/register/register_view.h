/*
 * Declares the registration form, whose widgets are created by the member initialisers below.
 */
#pragma once

#include "app/screen/form_page.h"

namespace fuvo {

class RegisterScene;
class SettingsRow;

class RegisterView : public FormPage {
public:
    explicit RegisterView(RegisterScene& scene);

    void setAgreementState(bool isOn);
    void enableButton() { saveButton_.isActive(true); }
    void disableButton() { saveButton_.isActive(false); }

private:
    SettingsRow& addConsentRow();
    void refreshModel();
    void save();

    RegisterScene& scene_;
    // Members are initialised in the order of their declaration, so the widgets are added in this
    // sequence; moving a member changes when its widget is added.
    platform::Node& logo_ = addLogo();
    ui_framework::Input& email_ = addEmailField();
    ui_framework::Input& password_ = addPasswordField();
    SettingsRow& consent_ = addConsentRow();
    ui_framework::Button& saveButton_ = addFilledButton("Zapisz", [this] { save(); });
};

} // namespace fuvo
