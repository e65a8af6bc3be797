#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text operations that count and convert characters, not bytes.
namespace platform::utf8 {

[[nodiscard]] std::string upper(std::string_view text);
[[nodiscard]] std::string lower(std::string_view text);
[[nodiscard]] std::size_t length(std::string_view text);

/// Up to `count` characters from the one at `first`, counted from 0.
[[nodiscard]] std::string_view slice(std::string_view text, std::size_t first,
                                     std::size_t count = std::string_view::npos);

/// Without the `blanks`, which are ASCII characters, at its two ends.
[[nodiscard]] std::string_view trimmed(std::string_view text, std::string_view blanks = " \t\r\n");

[[nodiscard]] std::string encode(char32_t codePoint);

} // namespace platform::utf8
