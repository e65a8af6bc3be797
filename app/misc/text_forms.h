#pragma once

#include <string>
#include <string_view>

#include "app/data/records/common.h"
#include "platform/core/numbers.h"

namespace fuvo {

using platform::numberText;

/// "9:05".
[[nodiscard]] std::string clockText(TimeOfDay time);

/// "Długa 5"; the street alone when there is no number.
[[nodiscard]] std::string streetAndNumber(const std::string& street, const std::string& number);

/// Lower-cases a text and takes the marks off its Polish letters: "Łódź" becomes "lodz".
[[nodiscard]] std::string foldPolishLetters(std::string_view text);

/// The same for small letters only, leaving capitals as they are.
[[nodiscard]] std::string withoutPolishMarks(std::string text);

[[nodiscard]] std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// "05".
[[nodiscard]] std::string twoDigits(int value);

} // namespace fuvo
