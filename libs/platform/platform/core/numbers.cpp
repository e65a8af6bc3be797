#include "platform/core/numbers.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace platform {

std::string numberText(double value, int significantDigits)
{
    const double unsignedZero = value == 0 ? 0 : value;
    char text[32];
    return {text, std::to_chars(text, std::end(text), unsignedZero, std::chars_format::general, significantDigits).ptr};
}

std::optional<double> parseNumber(std::string_view text)
{
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace platform
