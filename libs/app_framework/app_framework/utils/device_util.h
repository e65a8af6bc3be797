#pragma once

#include <utility>

#include "platform/platform.h"
#include "platform/services/system.h"
#include "ui_framework/utils/device.h"

namespace app_framework {

/// The toolkit's device facts without its desktop rule: whatever is not Android counts as iOS.
class DeviceUtil : public ui_framework::Device {
public:
    DeviceUtil(platform::Platform& platform, const ui_framework::Printer& print)
        : Device(platform, print), system_(platform.system)
    {
        if (std::exchange(isWin, false))
            classifyIos();
    }

    /// Whether an unused screen may dim and lock.
    void setIdleTimer(bool isOn) { system_.setIdleTimer(isOn); }

private:
    using Device::isWin;

    platform::System& system_;
};

} // namespace app_framework
