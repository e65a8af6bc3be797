#pragma once

#include <nlohmann/json.hpp>

#include "app/data/records/store.h"

// Pieces for building the records of a test.

namespace fuvo {

/// A usual record with what one case does differently. Inner records are merged, and null takes a field out.
[[nodiscard]] inline nlohmann::json patched(nlohmann::json record, const nlohmann::json& changes)
{
    record.merge_patch(changes);
    return record;
}

[[nodiscard]] inline OpeningHours aroundTheClock()
{
    OpeningHours hours;
    hours.is_active = true;
    hours.days.fill(OpeningDay{true, {0, 0}, {24, 0}});
    return hours;
}

} // namespace fuvo
