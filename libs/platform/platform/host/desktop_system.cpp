/*
 * Answers the app's requests to the phone's system with alerts on the phone's own screen and with
 * the host's hooks. Store page, rating and call permission go through ask(), which shows two
 * buttons and turns the one pressed into a yes or no. A yes to a store question leads through
 * storeOpener() to openUrl(), where the scheme is checked before the hook gets the address.
 */
#include "platform/host/desktop_system.h"

#include <iostream>

#include <QStringList>
#include <QUrl>

#include "platform/core/encoding.h"
#include "platform/core/event_loop.h"
#include "platform/display/system_ui.h"
#include "platform/services/system_info.h"

namespace platform {

// On iOS the permission to call counts as granted from the start, so no alert is shown for it.
// Elsewhere the first yes is remembered for as long as this object lives.
DesktopSystem::DesktopSystem(const SystemInfo& info, EventLoop& loop, SystemUi& systemUi, Hooks hooks)
    : isIos_(info.platform == OperatingSystem::ios),
      mayCall_(isIos_),
      loop_(loop),
      systemUi_(systemUi),
      hooks_(std::move(hooks))
{
}

bool DesktopSystem::openUrl(const std::string& url)
{
    const QUrl address{QString::fromStdString(url)};
    return address.isValid() && QStringList{"http", "https", "mailto", "tel"}.contains(address.scheme()) &&
           hooks_.openUrl(url);
}

void DesktopSystem::showStorePage(const StoreListing& listing)
{
    ask("Sklep z aplikacjami", "Otworzyć stronę aplikacji w sklepie?", "Anuluj", "Otwórz", storeOpener(listing));
}

void DesktopSystem::showRatingPopup(const StoreListing& listing)
{
    ask("Oceń aplikację", "Ocenę wystawisz na stronie aplikacji w sklepie.", "Nie teraz", "Oceń", storeOpener(listing));
}

void DesktopSystem::requestCallPermission(const PermissionRationale& rationale, Owner owner,
                                          std::function<void(bool)> onAnswer)
{
    if (mayCall_) {
        // Even an answer known at once goes through the loop, so that the callback runs after this
        // call has returned, as it does with an alert.
        loop_.after(Milliseconds{0}, std::move(owner), [onAnswer = std::move(onAnswer)] { onAnswer(true); });
        return;
    }
    // A desktop has no settings to send anyone to, so it asks again after a refusal.
    ask(rationale.title, rationale.description, "Odmów", "Zezwól",
        [this, onAnswer = owner.guard(std::move(onAnswer))](bool isGranted) {
            // Only the callback is under the owner's guard. The decision is recorded even if the
            // one who asked is gone by then.
            mayCall_ = isGranted;
            onAnswer(isGranted);
        });
}

void DesktopSystem::log(std::string_view line)
{
    std::clog << line << '\n';
}

void DesktopSystem::ask(std::string title, std::string message, std::string no, std::string yes,
                        std::function<void(bool)> onAnswer)
{
    // The second button is the yes, and every other number counts as a no. The alert is tied to
    // lifetime_ because the answers passed in here use this object.
    systemUi_.showAlert(lifetime_,
                        {.title = std::move(title),
                         .message = std::move(message),
                         .buttons = {std::move(no), std::move(yes)},
                         .onAnswer = [onAnswer = std::move(onAnswer)](int button) { onAnswer(button == 2); }});
}

std::function<void(bool)> DesktopSystem::storeOpener(const StoreListing& listing)
{
    // The address is built now and captured by value, since the listing is only borrowed and the
    // user may answer much later. Encoding keeps an id with special characters within its own part
    // of the address.
    const std::string url =
        isIos_ ? "https://apps.apple.com/app/id" + percentEncode(listing.iOSAppId)
               : "https://play.google.com/store/apps/details?id=" + percentEncode(listing.androidAppPackageName);
    return [this, url](bool isWanted) {
        if (isWanted)
            openUrl(url);
    };
}

} // namespace platform
