#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/address.h"

namespace fuvo {

/// The values of a consent's `tag`.
namespace agreement_tags {
inline constexpr std::string_view regulation = "regulation";
inline constexpr std::string_view marketing = "marketing";
inline constexpr std::string_view marketingPush = "marketing_push";
} // namespace agreement_tags

/// One consent, as the backend keeps it on the user.
struct AgreementEntry {
    std::string name;
    std::string tag;
    bool isAccepted = false;
    Timestamp time{};

    bool operator==(const AgreementEntry&) const = default;
};

struct FavoriteStoreEntry {
    std::string objectId;
    std::string imageUrl;
    std::string name;

    bool operator==(const FavoriteStoreEntry&) const = default;
};

/// The answer to a login. Its session token stays in the backend client.
struct User {
    std::string objectId;
    std::string whatType;
    bool isActive = false;
    bool isVerified = false;
    std::string email;
    std::optional<bool> temporaryUsername; ///< True for the anonymous device account.
    std::string displayName;
    std::optional<double> mobileNumber;
    std::optional<std::vector<std::string>> diet; ///< `diet` of `preferences`.
    DeliveryAddress address;
    std::optional<std::vector<FavoriteStoreEntry>> favoriteStore;
    std::vector<AgreementEntry> agreements;
};

/// One install of the app for one user.
struct Device {
    std::string objectId;
    std::string deviceId;
    std::string oneSignalPushId;
    std::vector<std::string> pushTags;
    bool isActive = true; ///< False locks this install.
    int orderCollected = 0;
    int orderNotCollected = 0;
};

} // namespace fuvo
