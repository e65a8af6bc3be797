#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/data/records/address.h"
#include "app/screen/page.h"
#include "app/ui/settings_row.h"
#include "platform/display/text_field.h"

namespace fuvo {

class MyLocationScene;

class MyLocationView : public Page {
public:
    /// One row of a select sheet.
    struct Choice {
        std::string title;
        std::string description;
        std::function<void()> onChosen;
    };

    /// A consent that `form` already has is not asked for.
    MyLocationView(MyLocationScene& scene, const DeliveryAddress& form, bool showsAllFields);

    /// Hands every input's text to the scene.
    void updateModel();
    void removeFocus();
    void enableButton();
    void disableButton();
    void setAgreementState(bool isOn);
    void setMarketingAgreementState(bool isOn);
    void showHistoryButton();

    void offer(std::string title, std::vector<Choice> choices);
    /// The popup starts with `postcode`.
    void askForPostcode(const std::string& postcode, std::function<void(const std::string&)> onAnswer);

private:
    struct FieldLook {
        std::string DeliveryAddress::*field;
        const char* caption;
        double lift = 0; ///< How far the form slides up to keep the input above the keyboard, in design units.
        platform::InputType type = platform::InputType::text;
    };

    struct Field {
        std::string DeliveryAddress::*field;
        ui_framework::Input* input;
    };

    /// An empty column, on a ground whose touch puts the keyboard away.
    ui_framework::StackPanel& addForm();
    void addInputs(const DeliveryAddress& form, bool showsAllFields);
    ui_framework::Input& addInput(platform::Group& parent, const DeliveryAddress& form, const FieldLook& look,
                                  double width);
    void addConsents(const DeliveryAddress& form);
    SettingsRow& addConsent(std::string words, std::function<void()> toggle, std::function<void()> read = {});
    void addButtons();
    void addLink(std::string label, std::function<void()> onTouch);
    void focusAfter(std::size_t position);
    void slideUp(double lift);

    MyLocationScene& scene_;
    const double formWidth_;
    ui_framework::StackPanel& column_;
    std::vector<Field> fields_;
    platform::Ref<SettingsRow> agreementRow_;
    platform::Ref<SettingsRow> marketingRow_;
    platform::Ref<ui_framework::Button> saveButton_;
};

} // namespace fuvo
