#pragma once

#include <optional>

#include "platform/display/text.h"

namespace app_framework {

class Director;

/// The frame rate and the memory that pictures hold, in the screen's corner. It keeps the frames coming, so the program
/// no longer sleeps.
class PerformanceOverlay : public platform::Text {
public:
    /// Shows one in the director's debug layer for the rest of the run.
    static void start(Director& director);

    explicit PerformanceOverlay(platform::Placement placement);

private:
    void countFrame();

    std::optional<platform::Milliseconds> windowStart_;
    int frames_ = 0;
};

} // namespace app_framework
