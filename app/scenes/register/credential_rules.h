#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fuvo {

/// What to tell the customer about the first rule that the typed texts break.
[[nodiscard]] std::optional<std::string> findCredentialsFault(std::string_view username, std::string_view password);

/// In lower case and without spaces.
[[nodiscard]] std::string cleanUsername(std::string_view typed);

} // namespace fuvo
