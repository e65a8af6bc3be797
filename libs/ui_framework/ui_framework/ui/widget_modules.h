#pragma once

#include <optional>

#include "platform/core/color.h"
#include "ui_framework/widgets_fwd.h"

// The app-wide settings of the bars and the clock, as members of the toolkit's root. A change reaches what is made
// after it.
namespace platform {
class Group;
}

namespace ui_framework {

class Ui;

class ProgressBarModule {
public:
    explicit ProgressBarModule(Ui& ui) : ui_(ui) {}

    /// Makes what `style` gives the default in its look.
    void set(ProgressBarOptions style);

private:
    Ui& ui_;
};

class NavbarModule {
public:
    explicit NavbarModule(Ui& ui) : ui_(ui) {}

    /// Makes what `style` gives the default in the toolkit's look.
    void setStyle(NavbarOptions style);

private:
    Ui& ui_;
};

class StatusbarModule {
public:
    explicit StatusbarModule(Ui& ui) : ui_(ui) {}

    /// The system's bar changes only when a later strip applies the mode.
    void setMode(StatusbarMode mode);
    void setColor(platform::Color color, std::optional<platform::Color> androidShadowColor = {});

    /// Shows the system's bar in the default mode, or hides it.
    void isVisible(bool isShown);

private:
    Ui& ui_;
};

struct ClockModule {
    Clock& create(platform::Group& parent, ClockOptions options) const;
    void setStyle(ClockOptions changes) const;
    [[nodiscard]] ClockOptions& getStyle() const;

    Ui& ui;
};

} // namespace ui_framework
