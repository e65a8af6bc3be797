#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/lifetime.h"

namespace platform {

class Stage;
class WallClock;
struct KeyEvent;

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
    SystemUi(Stage& stage, const WallClock& clock);
    ~SystemUi();

    /// Alerts queue, and close only by a button. One whose owner has gone stays until answered but calls nobody.
    Handle showAlert(Owner owner, SystemAlert alert);

    void setActivityIndicator(bool shown);
    [[nodiscard]] bool isActivityIndicatorShown() const;

    void setStatusBar(StatusBarStyle style);
    [[nodiscard]] StatusBarStyle statusBarStyle() const;
    [[nodiscard]] double statusBarHeight() const;
    [[nodiscard]] Insets safeAreaInsets() const;

    // For the surface and for tests.

    /// The alert that is showing, if any.
    [[nodiscard]] const SystemAlert* shownAlert() const;
    [[nodiscard]] bool takesInput() const { return shownAlert() || isActivityIndicatorShown(); }
    void handleKey(const KeyEvent& event);

    /// The status bar's clock has no timer, so that an idle app sleeps; it catches up whenever a frame is painted.
    void updateClock();

    /// Back to how the app found it at launch.
    void reset();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform
