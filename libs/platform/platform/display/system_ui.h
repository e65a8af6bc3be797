#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/lifetime.h"

namespace platform {

struct SystemAlert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;

    /// Gets the pressed button's position, counted from 1, after the alert has closed.
    std::function<void(int button)> onAnswer;
};

enum class StatusBarStyle { standard, lightContent, darkContent, hidden };

/// What the phone's system draws above the app: alerts, the activity indicator and the status bar.
class SystemUi {
public:
    /// Alerts queue, and close only by a button. One whose owner has gone stays until answered but calls nobody.
    Handle showAlert(Owner owner, SystemAlert alert);

    void setActivityIndicator(bool shown);
    [[nodiscard]] bool isActivityIndicatorShown() const;

    void setStatusBar(StatusBarStyle style);
    [[nodiscard]] StatusBarStyle statusBarStyle() const;
    [[nodiscard]] double statusBarHeight() const;
    [[nodiscard]] Insets safeAreaInsets() const;
};

} // namespace platform
