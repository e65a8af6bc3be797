#pragma once

#include <optional>

#include "platform/display/group.h"
#include "platform/display/shape.h"

namespace ui_framework {

class Ui;

/// The content of the system's status bar: the platform's default, light or dark.
enum class StatusbarMode { standard, lite, dark };

struct StatusbarOptions {
    std::optional<platform::Color> color;
    std::optional<StatusbarMode> mode;
};

/// The strip behind the system's status bar, placed at the top of the screen. Making one also applies its mode. On a
/// platform that is neither Android nor iOS it is empty and 0 high.
class Statusbar : public platform::Group {
public:
    using Options = StatusbarOptions;

    Statusbar(platform::Placement placement, Ui& ui, const Options& options);

    [[nodiscard]] platform::Ref<platform::Rect> bg() const { return background_; }

private:
    platform::Ref<platform::Rect> background_;
};

/// The defaults of status-bar strips, and the mode that the system's bar was last given: `ui.statusbar`.
class StatusbarSettings {
public:
    explicit StatusbarSettings(const Ui& ui);

    /// The system's bar changes only when a later strip applies the mode.
    void setMode(StatusbarMode mode) { mode_ = mode; }
    void setColor(platform::Color color, std::optional<platform::Color> androidShadowColor = {});

    /// Shows the system's bar in the default mode, or hides it.
    void isVisible(bool isShown) const;

private:
    friend class Statusbar;

    void apply(StatusbarMode mode);

    const Ui& ui_;
    platform::Color color_;
    platform::Color androidShadowColor_ = platform::black.withAlpha(0.1);
    StatusbarMode mode_ = StatusbarMode::standard;
    std::optional<StatusbarMode> appliedMode_;
};

} // namespace ui_framework
