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

} // namespace ui_framework
