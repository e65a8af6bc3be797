#pragma once

#include <optional>
#include <string>

namespace fuvo {

enum class PhoneProblem { malformed, notPolish };

/// A typed phone number in the form that is saved, or why it cannot be used.
struct CheckedPhoneNumber {
    std::string number; ///< Eleven digits that begin with the country prefix; empty when there is a problem.
    std::optional<PhoneProblem> problem;
};

/// Drops blanks and dashes, then accepts nine digits, or eleven that begin with "48".
[[nodiscard]] CheckedPhoneNumber checkPhoneNumber(std::string typed);

inline constexpr auto phoneAlertTitle = "numer telefonu";
[[nodiscard]] std::string phoneAlertMessage(PhoneProblem problem);

} // namespace fuvo
