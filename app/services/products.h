#pragma once

#include "app/misc/opening_hours.h"

namespace fuvo {

/// Tells whether a product can be ordered at this time of the week.
class Products {
public:
    explicit Products(const platform::WallClock& clock) : clock_(clock) {}

    [[nodiscard]] bool isAvailable(const std::optional<AvailabilityTimes>& times) const
    {
        return opening_hours::isProductAvailable(times, clock_.localNow());
    }

private:
    const platform::WallClock& clock_;
};

} // namespace fuvo
