#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/services/wall_clock.h"

namespace app_framework {
class JsonFiles;
}

namespace platform {
class Credentials;
struct SystemInfo;
} // namespace platform

namespace fuvo {

/// Names a saved setting and carries its type.
template <class Value>
struct SavedKey {
    std::string_view name;
};

namespace saved {

/// This install's id: 40 hexadecimal digits, made at the first start.
inline constexpr SavedKey<std::string> deviceId{"deviceId"};
inline constexpr SavedKey<std::string> deviceIdCrypto{"deviceIdCrypto"};
inline constexpr SavedKey<std::string> userObjectId{"userObjectId"};
/// As the customer typed it, for the automatic login at start.
inline constexpr SavedKey<std::string> username{"username"};
/// Kept in the system's credential storage, never in the file.
inline constexpr SavedKey<std::string> password{"password"};
inline constexpr SavedKey<std::string> oneSignalPushId{"oneSignalPushId"};
inline constexpr SavedKey<std::string> pushToken{"pushToken"};
inline constexpr SavedKey<bool> popupReviewSeen{"popupReviewSeen"};
inline constexpr SavedKey<bool> fastPaymentSeen{"fastPaymentSeen"};
inline constexpr SavedKey<std::string> fuvoLoyaltyCardObjectId{"fuvoLoyaltyCardObjectId"};
inline constexpr SavedKey<std::string> userActivityObjectId{"userActivityObjectId"};
inline constexpr SavedKey<platform::Timestamp> lastOpenTimestamp{"lastOpenTimestamp"};

} // namespace saved

/// The settings that outlast a run; every change is written at once. It holds the keys of `saved` and throws for any
/// other.
class SaveData {
public:
    /// `newId` stands in for the device's identifier where the system gives none.
    SaveData(app_framework::JsonFiles& files, platform::Credentials& credentials, const platform::SystemInfo& info,
             const std::function<std::string()>& newId);
    ~SaveData();

    /// An absent value reads as empty, false or the epoch.
    [[nodiscard]] std::string get(SavedKey<std::string> key) const;
    [[nodiscard]] bool get(SavedKey<bool> key) const;
    [[nodiscard]] platform::Timestamp get(SavedKey<platform::Timestamp> key) const;

    template <class Value>
    [[nodiscard]] bool has(SavedKey<Value> key) const
    {
        return holds(key.name);
    }

    void set(SavedKey<std::string> key, const std::string& value);
    void set(SavedKey<bool> key, bool value);
    void set(SavedKey<platform::Timestamp> key, platform::Timestamp value);

    template <class... Values>
    void unset(SavedKey<Values>... keys)
    {
        (erase(keys.name), ...);
    }

private:
    [[nodiscard]] bool holds(std::string_view name) const;
    void store(std::string_view name, nlohmann::json value);
    void erase(std::string_view name);
    void write();

    app_framework::JsonFiles& files_;
    platform::Credentials& credentials_;
    std::unique_ptr<nlohmann::json> record_;
};

} // namespace fuvo
