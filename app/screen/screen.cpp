/*
 * Gives controllers their shared tools for timers, toasts, alerts, the browser and fragments, each
 * handed on to the app, the ui or the platform. Timers are bound to untilLeft and alerts to
 * lifetime, so a timer ends earlier, when the next navigation starts.
 */
#include "app/screen/screen.h"

#include "app/misc/failure_toast.h"
#include "app_framework/engine/fragment_container.h"
#include "platform/core/event_loop.h"
#include "platform/display/system_ui.h"
#include "platform/services/system.h"
#include "ui_framework/ui/toast.h"

namespace fuvo {

Screen::Screen(App& application, app_framework::ModuleContainer& container, const platform::Lifetime& visit,
               platform::Group& contentGroup, platform::Group& barsGroup)
    : Controller(container),
      app(application),
      ui(application.ui),
      config(application.config),
      untilLeft(visit),
      content(contentGroup),
      bars(barsGroup),
      module_(container)
{
}

platform::Handle Screen::after(std::chrono::milliseconds delay, std::function<void()> callback)
{
    return app.platform.loop.after(delay, untilLeft, std::move(callback));
}

void Screen::showToast(std::string text)
{
    ui.newToast({.label = {.text = std::move(text)}});
}

void Screen::showToast(std::string text, platform::Color color, std::optional<double> shareOfHeight)
{
    ui_framework::ToastOptions toast{.config = {.color = color},
                                     .label = {.text = std::move(text), .color = platform::white}};
    // Without a share the toast keeps its default y. A share of 0.5 on a content height of 800
    // puts it at 400.
    if (shareOfHeight)
        toast.config.y = *shareOfHeight * ui.screen.contentHeight;
    ui.newToast(std::move(toast));
}

void Screen::showFailureToast()
{
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function and takes no arguments.
    fuvo::showFailureToast(ui, app.strings);
}

void Screen::showAlert(std::string title, std::string message)
{
    app.platform.systemUi.showAlert(lifetime,
                                    {.title = std::move(title), .message = std::move(message), .buttons = {"ok"}});
}

void Screen::openInBrowser(const std::string& url)
{
    if (!url.empty())
        app.platform.system.openUrl(url);
}

app_framework::FragmentContainer& Screen::openFragment(const std::string& name, app_framework::FragmentOptions options)
{
    // The fragment is loaded first and then put on top; the caller gets a reference to the same
    // fragment to go on working with.
    auto& fragment = app.loadFragment(name, std::move(options));
    app.insertOverlay(fragment);
    return fragment;
}

} // namespace fuvo
