#pragma once

#include <chrono>
#include <string>

namespace platform {

using Timestamp = std::chrono::sys_seconds;

/// A moment as the device's calendar and clock show it.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 5; ///< 1 is Sunday, 7 is Saturday.

    bool operator==(const LocalTime&) const = default;
};

/// "9:05", as the phone's clock shows the time.
[[nodiscard]] inline std::string hoursAndMinutes(const LocalTime& time)
{
    return std::to_string(time.hour) + (time.minute < 10 ? ":0" : ":") + std::to_string(time.minute);
}

/// The date, the time of day and the time zone.
class WallClock {
public:
    virtual ~WallClock() = default;

    [[nodiscard]] virtual Timestamp now() const = 0;
    [[nodiscard]] virtual LocalTime toLocal(Timestamp time) const = 0;

    /// Ignores the weekday; a day, hour, minute or second beyond its range carries over.
    [[nodiscard]] virtual Timestamp fromLocal(const LocalTime& time) const = 0;

    [[nodiscard]] LocalTime localNow() const { return toLocal(now()); }
};

} // namespace platform
