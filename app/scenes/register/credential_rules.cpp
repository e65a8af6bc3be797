/*
 * Checks typed credentials and normalises the username, without keeping any state.
 */
#include "app/scenes/register/credential_rules.h"

#include "platform/core/utf8.h"

namespace fuvo {

namespace {

constexpr std::size_t leastPasswordBytes = 8;

} // namespace

std::optional<std::string> findCredentialsFault(std::string_view username, std::string_view password)
{
    // Tested first, so when both texts break a rule just this message is returned.
    if (username.find('@') == std::string_view::npos)
        return "nieprawidłowy format adresu email.";
    // Exactly 8 passes, 7 does not.
    if (password.size() < leastPasswordBytes)
        return "hasło musi mieć minimum 8 znaków.";
    return std::nullopt;
}

std::string cleanUsername(std::string_view typed)
{
    std::string username = platform::utf8::lower(typed);
    std::erase(username, ' ');
    return username;
}

} // namespace fuvo
