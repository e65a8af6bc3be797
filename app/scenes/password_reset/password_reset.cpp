/*
 * Requests a password reset for the typed address and goes back on success, while an error just
 * hides the loader and leaves the form open.
 */
#include "app/scenes/password_reset/password_reset.h"

#include "app/data/requests/account.h"
#include "platform/core/utf8.h"

namespace fuvo {

void PasswordResetScene::passwordReset(const std::string& email)
{
    // Returns before the loader is shown, so there is nothing to hide on this path.
    if (email.empty())
        return showAlert("błąd", "Proszę wpisać swój email.");

    const auto stopWaiting = [this] { view_.hideLoader(); };
    const auto finish = [this] {
        view_.hideLoader();
        backTouched();
    };
    view_.showLoader();
    app.api.get(requests::requestPasswordReset, lifetime,
                {.tag = "requestPasswordReset",
                 .query = {.email = platform::utf8::lower(email)},
                 .onSuccess = finish,
                 .onError = stopWaiting,
                 .onAbandoned = stopWaiting});
}

} // namespace fuvo
