/*
 * Declares the settings page, whose setters let the scene move a switch after a consent was
 * changed or restored.
 */
#pragma once

#include "app/screen/page.h"
#include "app/ui/settings_row.h"

namespace fuvo {

class MyAccountSettingsScene;

class MyAccountSettingsView : public Page {
public:
    explicit MyAccountSettingsView(MyAccountSettingsScene& scene);

    void setAgreementState(bool isOn) { terms_->setOn(isOn); }
    void setMarketingAgreementState(bool isOn) { marketing_->setOn(isOn); }
    void setMarketingPushAgreementState(bool isOn) { push_->setOn(isOn); }

private:
    SettingsRow& addRow(SettingsRow::Options options);

    ui_framework::StackPanel& column_ = addColumn();
    // These three are bound in the constructor's body, and the setters use them without a check,
    // so they cannot be called earlier.
    platform::Ref<SettingsRow> terms_;
    platform::Ref<SettingsRow> marketing_;
    platform::Ref<SettingsRow> push_;
};

} // namespace fuvo
