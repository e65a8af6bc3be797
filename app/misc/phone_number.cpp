/*
 * Normalises a typed phone number to prefix and national digits, or names the problem, for which
 * it also has the alert text.
 */
#include "app/misc/phone_number.h"

#include <string_view>

namespace fuvo {

namespace {

constexpr std::string_view countryPrefix = "48";
constexpr std::size_t nationalLength = 9;

} // namespace

CheckedPhoneNumber checkPhoneNumber(std::string typed)
{
    std::erase_if(typed, [](char character) { return character == ' ' || character == '-'; });
    // Only the length counts here: "600 100-200" becomes "48600100200", and nine letters get the
    // prefix too but fail the next check.
    if (typed.size() == nationalLength)
        typed.insert(0, countryPrefix);

    // A leading plus is not dropped above, so "+48" and nine digits is malformed.
    const bool isDigitsOnly = typed.find_first_not_of("0123456789") == std::string::npos;
    if (!isDigitsOnly || typed.size() != countryPrefix.size() + nationalLength)
        return {.problem = PhoneProblem::malformed};
    if (!typed.starts_with(countryPrefix))
        return {.problem = PhoneProblem::notPolish};
    return {.number = std::move(typed)};
}

std::string phoneAlertMessage(PhoneProblem problem)
{
    return problem == PhoneProblem::notPolish
               ? "wygląda że to nie jest polski numer telefonu. Podaj polski numer telefonu."
               : "wygląda że numer który podałeś jest za krótki. Proszę wpisz jeszcze raz.";
}

} // namespace fuvo
