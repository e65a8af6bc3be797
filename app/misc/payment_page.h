#pragma once

#include <functional>
#include <string>

#include "app/misc/collaborators.h"
#include "platform/display/group.h"

namespace fuvo {

/// A web page over the whole screen, under a bar with the button that breaks the payment off.
class PaymentPage : public platform::Group {
public:
    struct Options {
        std::string url;
        std::function<void(const std::string& url)> onUrl; ///< Hears every address that the page is about to load.
        std::function<void()> onAbort;
    };

    PaymentPage(platform::Placement placement, ui_framework::Ui& ui, Options options);

    /// Removes the page and gives the system's status bar its usual look back.
    void close();

private:
    ui_framework::Ui& ui_;
};

} // namespace fuvo
