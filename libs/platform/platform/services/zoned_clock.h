#pragma once

#include <string>

#include "platform/services/system_clock.h"

namespace platform {

/// Another clock's time, told in a named zone whatever that clock's own: the calendar of a place other than the
/// phone's. The other clock must outlive it.
class ZonedClock final : public SystemClock {
public:
    /// An unknown zone throws.
    ZonedClock(const WallClock& time, const std::string& zone) : time_(time) { setZone(zone); }

    [[nodiscard]] Timestamp now() const override { return time_.now(); }

private:
    const WallClock& time_;
};

} // namespace platform
