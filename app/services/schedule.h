#pragma once

#include <string>

#include "app/data/records/order.h"

namespace fuvo {

class TempHelper;

/// Words the time of a scheduled order.
class Schedule {
public:
    struct DisplayInfo {
        std::string time;
        std::string note; ///< The store's, for this order's delivery type.
    };

    explicit Schedule(const TempHelper& helper) : helper_(helper) {}

    /// Empty for an order without a schedule.
    [[nodiscard]] DisplayInfo getDisplayInfo(const Order& order) const;

private:
    [[nodiscard]] std::string timeLine(const Order& order) const;

    const TempHelper& helper_;
};

} // namespace fuvo
