#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/app.h"
#include "app_framework/engine/controller.h"
#include "app_framework/engine/module_container.h"
#include "platform/core/handle.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace std::chrono_literals;
using app_framework::Effect;

/// What the controllers of scenes and fragments share. Derive from `Scene` or `Fragment`.
class Screen : public app_framework::Controller {
public:
    App& app;
    ui_framework::Ui& ui;
    const Config& config;

    /// A scene outlives the start of the next navigation by that one's transition. This ends at the start, and
    /// `lifetime` at the destruction; use this one for callbacks that would navigate, lock or alert.
    const platform::Lifetime& untilLeft;

    /// The view draws the page into `content`, and what stays above it into `bars`.
    platform::Group& content;
    platform::Group& bars;

    /// What the back button and the leaving gestures do.
    virtual void backTouched() = 0;

    /// The params that the screen was opened with; a `Params` at its defaults when it was given none, as on the way
    /// back, or another kind, such as a banner.
    template <class Params>
    [[nodiscard]] Params params() const
    {
        const Params* given = findParams<Params>();
        return given ? *given : Params{};
    }

    template <class Params>
    [[nodiscard]] const Params* findParams() const
    {
        return module_.findParams<Params>();
    }

protected:
    Screen(App& application, app_framework::ModuleContainer& container, const platform::Lifetime& visit,
           platform::Group& contentGroup, platform::Group& barsGroup);

    /// A timer that ends when the screen is left.
    platform::Handle after(std::chrono::milliseconds delay, std::function<void()> callback);

    void showToast(std::string text);
    /// White text on a colour, at its usual place or at a share of the screen's height.
    void showToast(std::string text, platform::Color color, std::optional<double> shareOfHeight = {});
    void showFailureToast();
    /// A system alert whose only button is "ok".
    void showAlert(std::string title, std::string message);

    /// Opens a page in the system's browser; an empty address opens nothing.
    void openInBrowser(const std::string& url);

    /// Loads a fragment and puts it above everything.
    app_framework::FragmentContainer& openFragment(const std::string& name,
                                                   app_framework::FragmentOptions options = {});

private:
    const app_framework::ModuleContainer& module_;
};

} // namespace fuvo
