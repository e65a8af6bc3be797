#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/records/remote_config.h"
#include "app/data/records/user.h"
#include "app/data/requests/common.h"

namespace fuvo {

struct LoginQuery {
    std::string username;
    std::string password;

    /// Set by the login screen. A wrong password then shows its toast and calls `onError`; otherwise it means that the
    /// saved login is stale, which is forgotten before the login screen opens.
    bool isTyped = false;
};

/// What a failed login was answered; empty when the API layer has itself told the customer why.
struct LoginError {
    std::optional<int> code;
    std::string error; ///< "network error" when no answer came.
    /// The API layer has already told the customer why.
    bool isCustomerTold = false;
};

struct CredentialsQuery {
    std::string username;
    std::string password;
};

struct DisplayNameQuery {
    std::string displayName;
};

struct PasswordResetQuery {
    std::string email;
};

struct AgreementsQuery {
    bool update_marketing_agreement = false;
};

struct PushTagsQuery {
    std::vector<std::string> remove_tags;
    std::vector<std::string> add_tags;
};

// The local effects of a success (committed consents, a cleared cache) happen only for a caller with `onSuccess`.
namespace requests {

inline constexpr Request<NoQuery, RemoteConfig> getConfig{"getConfig"};

inline constexpr Request<LoginQuery, Device, LoginError> login{"login"};
inline constexpr Request<NoQuery, NoResult> logout{"logout"};
inline constexpr Request<NoQuery, Device> addDevice{"addDevice"};

/// Creates the anonymous device account.
inline constexpr Request<CredentialsQuery, NoResult> registerUser{"register"};
inline constexpr Request<CredentialsQuery, NoResult> setUsernameAndPassword{"setUsernameAndPassword"};
inline constexpr Request<DisplayNameQuery, NoResult> setUserDisplayName{"setUserDisplayName"};
inline constexpr Request<NoQuery, NoResult> setUserPreferences{"setUserPreferences"};
inline constexpr Request<PasswordResetQuery, NoResult> requestPasswordReset{"requestPasswordReset"};

inline constexpr Request<NoQuery, CloudStatusResult> clearUserData{"clearUserData"};
/// Sends the pending consents, and commits them on success.
inline constexpr Request<AgreementsQuery, CloudStatusResult> setAgreements{"setAgreements"};
/// Sends the whole favourite list of the temporary data.
inline constexpr Request<NoQuery, CloudStatusResult> setFavoriteStore{"setFavoriteStore"};
inline constexpr Request<PushTagsQuery, CloudStatusResult> updatePushTags{"updatePushTags"};

// These two call nobody back.
inline constexpr Request<NoQuery, NoResult> userActivityAddedToBasket{"userActivityAddedToBasket"};
inline constexpr Request<NoQuery, NoResult> userActivityPurchaseCompleted{"userActivityPurchaseCompleted"};

} // namespace requests
} // namespace fuvo
