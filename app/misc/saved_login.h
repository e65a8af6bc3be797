#pragma once

#include <optional>

#include "app/data/requests/account.h"
#include "app/data/save_data.h"

namespace fuvo {

/// What the next start logs in with; nothing unless both the name and the password are kept.
[[nodiscard]] inline std::optional<LoginQuery> savedLogin(const SaveData& data)
{
    LoginQuery login{.username = data.get(saved::username), .password = data.get(saved::password)};
    if (login.username.empty() || login.password.empty())
        return std::nullopt;
    return login;
}

inline void saveLogin(SaveData& data, const LoginQuery& login)
{
    data.set(saved::username, login.username);
    data.set(saved::password, login.password);
}

} // namespace fuvo
