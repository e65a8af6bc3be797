#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/display/group.h"

namespace ui_framework {

class Ui;

struct ClockOptions {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
};

/// The local time as "9:05". It is refreshed a minute after it was made, not at the turn of the minute.
class Clock : public platform::Group {
public:
    using Options = ClockOptions;

    Clock(platform::Placement placement, Ui& ui, Options options);
};

} // namespace ui_framework
