#pragma once

#include "platform/display/group.h"
#include "platform/display/system_ui.h"
#include "platform/display/text.h"
#include "platform/services/system_info.h"
#include "platform/services/wall_clock.h"

namespace platform {

/// The clock, signal and battery along the top of the screen.
class StatusBar : public Group {
public:
    StatusBar(Placement placement, const SystemInfo& info, StatusBarStyle style);

    void showTime(const LocalTime& time);

private:
    void addSignal(Group& row, double right, Color ink);
    void addBattery(Group& row, double right, Color ink);

    double point_;
    Text* clock_ = nullptr;
};

} // namespace platform
