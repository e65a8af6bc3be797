#pragma once

#include <string>

namespace platform {
struct Platform;
}

namespace ui_framework {

class Printer;

enum class Orientation { portrait, landscape };

/// Facts about the device, gathered once. Only a forced look (`Config::setOs`) changes them later.
class Device {
public:
    Device(platform::Platform& platform, const Printer& print);

    bool isSimulator = false;
    bool isWin = false;
    bool isIos = false;
    bool isAndroid = false;
    bool isPhone = false;
    bool isTablet = false;
    bool isTv = false;

    std::string deviceId;
    std::string platformVersion;
    std::string deviceModel;
    std::string whatLanguage;
    std::string appVersion; ///< "1" in the simulator.
    std::string architecture;
    double resolutionWidth = 0;
    double resolutionHeight = 0;
    int screenSize = 0; ///< The diagonal in whole inches; 0 when unknown.

    /// Scales by Android's density bucket. Layout uses `Screen::toPx` instead.
    [[nodiscard]] double toPoints(double value) const;
    [[nodiscard]] Orientation getOrientation() const;

protected:
    void classifyIos();

private:
    void classifySimulated();
    void classifyAndroid();

    platform::Platform& platform_;
    const Printer& print_;
};

} // namespace ui_framework
