#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuvo {
namespace allergen {

/// The Polish name of one of a product's allergen keys.
[[nodiscard]] std::optional<std::string_view> get(std::string_view key);

/// The line under a product. Whenever it cannot be known to be complete, it tells the customer to ask the seller.
[[nodiscard]] std::string getString(const std::vector<std::string>& keys = {});

} // namespace allergen

} // namespace fuvo
