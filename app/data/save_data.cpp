/*
 * Keeps the settings in one JSON object in memory that mirrors a scrambled file, with the password
 * held in the credential storage instead. A key's name is checked against a fixed list before the
 * object is touched, and each change writes the whole object out again. The constructor loads the
 * object first, because the device id that it then looks for, and may have to make, lives there
 * too.
 */
#include "app/data/save_data.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/data/records/encoders.h"
#include "app/data/records/json_reader.h"
#include "app_framework/data/json_files.h"
#include "platform/core/encoding.h"
#include "platform/services/credentials.h"
#include "platform/services/system_info.h"

namespace fuvo {
namespace {

constexpr auto fileName = "settings";
constexpr bool scrambled = true;
constexpr auto passwordEntry = "password";

// A key added to `saved` has to be entered here as well, or its first use throws.
constexpr std::array allowedNames{
    saved::deviceId.name,
    saved::deviceIdCrypto.name,
    saved::userObjectId.name,
    saved::username.name,
    saved::password.name,
    saved::oneSignalPushId.name,
    saved::pushToken.name,
    saved::popupReviewSeen.name,
    saved::fastPaymentSeen.name,
    saved::fuvoLoyaltyCardObjectId.name,
    saved::userActivityObjectId.name,
    saved::lastOpenTimestamp.name,
};

std::string allowed(std::string_view name)
{
    if (std::ranges::find(allowedNames, name) == allowedNames.end())
        throw std::logic_error("Key not allowed");
    return std::string{name};
}

// Empty on iOS in a browser environment or without a vendor id; the constructor then hashes
// `newId()` instead.
std::string systemDeviceId(const platform::SystemInfo& info)
{
    if (info.platform != platform::OperatingSystem::ios)
        return info.deviceId;
    return info.environment == platform::Environment::browser ? "" : info.vendorDeviceId.value_or("");
}

} // namespace

SaveData::SaveData(app_framework::JsonFiles& files, platform::Credentials& credentials,
                   const platform::SystemInfo& info, const std::function<std::string()>& newId)
    : files_(files), credentials_(credentials), record_(std::make_unique<nlohmann::json>())
{
    // A file that holds anything but an object is treated like a missing one, since erasing by
    // name needs an object.
    const auto stored = files_.loadFileAsTable(fileName, scrambled);
    *record_ = stored && stored->is_object() ? *stored : nlohmann::json{{"resultOrder", "createAt"}};

    // An id that is already stored wins, so the install keeps it even if the system later reports
    // another identifier.
    if (get(saved::deviceId).empty()) {
        // Hashing an empty identifier would give all such installs one id, and with it one device account.
        const std::string identifier = systemDeviceId(info);
        set(saved::deviceId, platform::sha1(identifier.empty() ? newId() : identifier));
    }
}

// Defined here because the header only forward-declares the JSON type, which `unique_ptr` must
// know in full to delete.
SaveData::~SaveData() = default;

std::string SaveData::get(SavedKey<std::string> key) const
{
    // Compared before the record is consulted, so that the password is read from where `set` puts
    // it.
    if (key.name == saved::password.name)
        return credentials_.read(passwordEntry).value_or("");
    return JsonReader{*record_}[allowed(key.name)].as<std::string>();
}

bool SaveData::get(SavedKey<bool> key) const
{
    return JsonReader{*record_}[allowed(key.name)].as<bool>();
}

Timestamp SaveData::get(SavedKey<Timestamp> key) const
{
    return JsonReader{*record_}[allowed(key.name)].as<Timestamp>();
}

void SaveData::set(SavedKey<std::string> key, const std::string& value)
{
    if (key.name == saved::password.name)
        credentials_.write(passwordEntry, value);
    else
        store(key.name, value);
}

void SaveData::set(SavedKey<bool> key, bool value)
{
    store(key.name, value);
}

void SaveData::set(SavedKey<Timestamp> key, Timestamp value)
{
    store(key.name, unixSeconds(value));
}

// Tells a missing password from an empty one, which `get` returns alike.
bool SaveData::holds(std::string_view name) const
{
    if (name == saved::password.name)
        return credentials_.read(passwordEntry).has_value();
    return JsonReader{*record_}[allowed(name)].isPresent();
}

// A refused name throws before the record or the file has changed.
void SaveData::store(std::string_view name, nlohmann::json value)
{
    (*record_)[allowed(name)] = std::move(value);
    write();
}

// Removing a key that is not there writes nothing. `unset` comes here once per key, so three
// stored settings cost three writes of the file.
void SaveData::erase(std::string_view name)
{
    if (name == saved::password.name)
        credentials_.remove(passwordEntry);
    else if (record_->erase(allowed(name)) > 0)
        write();
}

void SaveData::write()
{
    // After a failed write the value stays in memory, and the next change writes the whole record again.
    files_.saveTableAsFile(*record_, fileName, scrambled);
}

} // namespace fuvo
