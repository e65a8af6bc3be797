#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuvo {

/// Splits a line as a shell does, with single and double quotes, backslashes and "#" comments, but expands nothing.
/// An unclosed quote throws.
[[nodiscard]] std::vector<std::string> splitWords(std::string_view line);

} // namespace fuvo
