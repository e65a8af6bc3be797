#pragma once

namespace platform {

/// Whether something typed or piped into the program waits to be read, or the input has ended, so that reading a line
/// from `std::cin` would not block. Call `std::ios::sync_with_stdio(false)` first, which gives the input a buffer that
/// this can look into.
[[nodiscard]] bool isStandardInputReady();

} // namespace platform
