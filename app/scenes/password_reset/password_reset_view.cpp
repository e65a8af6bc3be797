/*
 * Builds the form from a hint, an e-mail field and a button that hands the field's text to the
 * scene.
 */
#include "app/scenes/password_reset/password_reset_view.h"

#include "app/scenes/password_reset/password_reset.h"
#include "platform/display/text.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double hintSize = 15;
constexpr Color hintColor = black.withAlpha(0.8);
constexpr auto hint = "Wpisz swój adres email na który jesteś zarejestrowany. Wyślemy na niego wiadomość. "
                      "Upewnij się czy nie wpadła do SPAMu";

} // namespace

PasswordResetView::PasswordResetView(PasswordResetScene& scene)
    : FormPage(scene, {.navbar = {{.title = "Przypomnij hasło"}}, .loader = {.tag = "add_device_loader"}})
{
    column.insert(column.add<Text>(
        {.text = hint, .width = columnWidth, .font = ui.fonts.regular, .fontSize = px(hintSize), .color = hintColor}));

    Input& email = addEmailField();
    // Submitting the field just drops the focus; the request starts from the button.
    email.setSubmittedCallback([&email] { email.removeFocus(); });
    // Both captures are references, so the scene and the field must live as long as this callback
    // can run.
    addFilledButton("przypomnij", [&scene, &email] {
        scene.passwordReset(email.getText());
        email.removeFocus();
    });
}

} // namespace fuvo
