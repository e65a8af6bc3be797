#pragma once

#include <array>
#include <string_view>

#include "platform/services/random.h"

namespace fuvo {

/// Placeholder texts of three lengths, for trying out a layout.
namespace data_source {

inline constexpr std::array<std::string_view, 3> texts{
    "short info",
    "medium info, medium info, medium info, medium info",
    "long info, long info, long info, long info, long info, long info, long info, long info, long info, long info",
};

[[nodiscard]] inline std::string_view getRandomItem(platform::Random& random)
{
    return texts.at(random.between(0, std::ssize(texts) - 1));
}

} // namespace data_source

} // namespace fuvo
