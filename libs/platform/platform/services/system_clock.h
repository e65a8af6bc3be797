#pragma once

#include <memory>
#include <string>

#include "platform/services/wall_clock.h"

namespace platform {

/// The machine's date and time, in its own time zone or in a named one.
class SystemClock : public WallClock {
public:
    [[nodiscard]] Timestamp now() const override;
    [[nodiscard]] LocalTime toLocal(Timestamp time) const override;
    [[nodiscard]] Timestamp fromLocal(const LocalTime& time) const override;

    /// Takes a name such as "Europe/Warsaw" or "UTC+02:00"; an unknown one throws.
    void setZone(const std::string& name);
    [[nodiscard]] static bool knowsZone(const std::string& name);

private:
    struct Zone;
    std::shared_ptr<const Zone> zone_;
};

} // namespace platform
