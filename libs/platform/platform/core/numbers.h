#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text and back, whatever the locale.

namespace platform {

/// The shortest decimal form: "12", "12.5", and "0.3" for 0.1 + 0.2.
[[nodiscard]] std::string numberText(double value, int significantDigits = 14);

/// Nothing unless the whole text is one finite number.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);

} // namespace platform
