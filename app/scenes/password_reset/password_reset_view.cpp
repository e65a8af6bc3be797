#include "app/scenes/password_reset/password_reset_view.h"

#include "app/scenes/password_reset/password_reset.h"
#include "platform/display/text.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/input.h"
#include "ui_framework/ui/stack_panel.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double spacing = 12;
constexpr double sideMargin = 16;
constexpr double widestControl = 380;
constexpr double hintSize = 15;
constexpr Color hintColor = black.withAlpha(0.8);
constexpr auto hint = "Wpisz swój adres email na który jesteś zarejestrowany. Wyślemy na niego wiadomość. "
                      "Upewnij się czy nie wpadła do SPAMu";

} // namespace

PasswordResetView::PasswordResetView(PasswordResetScene& scene)
    : Page(scene, {.navbar = {{.title = "Przypomnij hasło"}}, .loader = {.tag = "add_device_loader"}})
{
    const double width = screenWidth - 2 * px(sideMargin);
    const double controlWidth = std::min(width, px(widestControl));
    StackPanel& column = addColumn(spacing);

    column.insert(column.add<Text>(
        {.text = hint, .width = width, .font = ui.fonts.regular, .fontSize = px(hintSize), .color = hintColor}));

    Input& email = column.insert(
        ui.newInput(column, {.look = Look::android,
                             .config = {.width = controlWidth, .align = Align::center, .inputType = InputType::email},
                             .placeholder = {.text = "email"}}));
    email.setSubmittedCallback([&email] { email.removeFocus(); });

    const auto send = [&scene, &email] {
        scene.passwordReset(email.getText());
        email.removeFocus();
    };
    column.insert(ui.newButton(column, {.look = Look::android,
                                        .config = {.style = ButtonStyle::raisedFill,
                                                   .width = controlWidth,
                                                   .color = ui.colors.accent,
                                                   .touchCallback = send},
                                        .label = {.text = "przypomnij"}}));
}

} // namespace fuvo
