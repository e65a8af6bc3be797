/*
 * Lays out the settings as a column of rows, some with a switch and some with just a text to
 * touch. Touches are passed to the scene, and a new switch state comes back through the setters,
 * so the scene decides whether a change happens. The starting states are read from the agreements
 * at construction.
 */
#include "app/scenes/my_account_settings/my_account_settings_view.h"

#include "app/scenes/my_account_settings/my_account_settings.h"

namespace fuvo {

namespace {

constexpr double termsLinkWidth = 120;

} // namespace

MyAccountSettingsView::MyAccountSettingsView(MyAccountSettingsScene& scene)
    : Page(scene,
           {.navbar = {{.title = "Moje ustawienia"}}, .loader = {.tag = "my_account_loader", .locksInput = true}})
{
    // The returned row is not kept, as nothing about it changes later.
    addRow({.title = "Zmień adres dostawy",
            .description = "Twój adres decyduje o tym, które lokale widzisz.",
            .onText = [&scene] { scene.addressTouched(); }});

    // This row has two actions: the switch changes the consent, while the text opens the policy
    // page. The row is remembered for setAgreementState().
    terms_ = addRow({.title = "* akceptuje regulamin i politykę prywatności",
                     .isOn = app.agreements.getAgreementState(Agreement::regulation_and_privacy_policy),
                     .onSwitch = [&scene] { scene.acceptAgreementTouched(); },
                     .onText = [&scene] { scene.agreementTouched(); },
                     .textZone = px(termsLinkWidth)});

    marketing_ = addRow(
        {.title = "chcę dostawać spersonalizowane informacje o nowych lokalach i promocjach. Zgoda na marketing.",
         .isOn = app.agreements.getAgreementState(Agreement::marketing),
         .onSwitch = [&scene] { scene.acceptMarketingAgreementTouched(); }});

    push_ = addRow({.title = "zgoda na otrzymywanie wiadomości i informacji w formie PUSH.",
                    .description = "Powiadomienia PUSH odnośnie zamówień są zawsze wysyłane, niezależnie od tej zgody.",
                    .isOn = app.agreements.getAgreementState(Agreement::marketing_push),
                    .onSwitch = [&scene] { scene.acceptMarketingPushAgreementTouched(); }});

    addRow({.title = "Powiadomienia o promocjach wysyłane przez lokale",
            .description = "zmień preferencje",
            .onText = [&scene] { scene.topicsTouched(); }});
}

// Every row gets a line, whatever the options say. The reference returned is to a row owned by the
// column, so a caller may keep it or ignore it.
SettingsRow& MyAccountSettingsView::addRow(SettingsRow::Options options)
{
    options.hasLine = true;
    return column_.insert(column_.add<SettingsRow>(ui, std::move(options)));
}

} // namespace fuvo
