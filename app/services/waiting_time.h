#pragma once

#include <string>

#include "app/data/records/store.h"

namespace fuvo {

/// Words how long a store takes just now.
class WaitingTime {
public:
    /// "Dostawa za: 30-45 min", or the range alone for a short delivery line; empty when the store does not say.
    [[nodiscard]] static std::string getInfo(const Store& store, DeliveryType kind, bool isShort = false);
};

} // namespace fuvo
