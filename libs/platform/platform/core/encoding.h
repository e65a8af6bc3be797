#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Escapes every byte but letters, digits and "-._~", for one part of an address.
[[nodiscard]] std::string percentEncode(std::string_view text);
[[nodiscard]] std::string percentDecode(std::string_view text);

/// The SHA-1 digest as 40 lower-case hexadecimal digits.
[[nodiscard]] std::string sha1(std::string_view bytes);

} // namespace platform
