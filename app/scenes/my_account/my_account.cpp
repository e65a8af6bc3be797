/*
 * Decides what the account menu holds and what its rows do, and runs the logout. The entries are
 * built once, when the scene is created, and handed to the view as titles with callbacks. Logging
 * out shows the loader, asks the API and then either leads to the splash screen or stays here with
 * a message.
 */
#include "app/scenes/my_account/my_account.h"

#include "app/data/requests/account.h"
#include "platform/display/system_ui.h"

namespace fuvo {

std::vector<AccountMenuEntry> MyAccountScene::entries()
{
    // Only the pointer to the name is captured, so the name has to be a string literal or live as
    // long as the menu.
    const auto scene = [this](const char* name) { return [this, name] { app.goTo(name); }; };
    const auto page = [this](TempKey<std::string> url) {
        // The address is read on the tap, not when the menu is built, so a value that changed in
        // between is used.
        return [this, url] { openInBrowser(app.temp_data.get(url)); };
    };
    // The privacy page stands in for the terms, as it does beside every consent.
    const bool hasTermsPage = !app.temp_data.get(temp::termsAndConditionsUrl).empty();

    std::vector<AccountMenuEntry> menu{
        {"Program lojalnościowy", scene("rewards")},
        {"Kody Promocyjne", scene("promo_codes")},
        {"Powiadomienia", [this] { app.services.notification_from_store.openOptions(); }},
        {"Oceń aplikację", [this] { app.app_rating.newPrompt(true); }},
        {"Zgłoś problem, pomysł lub błąd", [this] { offerContact(); }},
        {"Regulamin", page(hasTermsPage ? temp::termsAndConditionsUrl : temp::privacyPolicyUrl)},
        {"Polityka prywatności", page(temp::privacyPolicyUrl)},
        {"Ustawienia konta", scene("my_account_settings")},
    };
    if (isDeviceAccount())
        menu.insert(menu.begin(), {"Rejestracja", scene("register")});
    return menu;
}

void MyAccountScene::offerContact()
{
    // Answers count from one here: "Czat" gives 1, and any other answer closes the alert without
    // an action.
    constexpr int chatButton = 1;
    app.platform.systemUi.showAlert(
        untilLeft, {.title = "Forma kontaktu",
                    .message = "Otwórz Czat aby porozmawiac z konsultantem lub napisz email na " + config.support_email,
                    .buttons = {"Czat", "zamknij"},
                    .onAnswer = [this](int button) {
                        if (button == chatButton)
                            openInBrowser(config.support_chat_url);
                    }});
}

void MyAccountScene::logout()
{
    const auto leave = [this] {
        view_.hideLoader();
        showToast("zostałeś wylogowany", ui.colors.green);
        app.goTo("splash");
    };
    const auto stay = [this] {
        view_.hideLoader();
        showToast("Błąd, spróbuj jeszcze raz!", ui.colors.red);
    };
    view_.showLoader();
    // An abandoned request ends like a failed one, since otherwise the loader would stay up and
    // keep the input locked.
    app.api.get(requests::logout, untilLeft, {.onSuccess = leave, .onError = stay, .onAbandoned = stay});
}

} // namespace fuvo
