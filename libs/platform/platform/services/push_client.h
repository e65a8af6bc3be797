#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/lifetime.h"

namespace platform {

struct PushSettings {
    std::string host;
    std::string applicationId;
    std::string senderNumber;
};

struct PushIds {
    std::string pushId;
    std::optional<std::string> pushToken;
};

struct PushNotification {
    std::string message;
};

using PushTags = std::map<std::string, std::string>;

/// The device's side of the push service. Tags set before the device is registered are sent once it is.
class PushClient {
public:
    virtual ~PushClient() = default;

    virtual void init(PushSettings settings, Owner owner, std::function<void(const PushNotification&)> onReceived) = 0;
    virtual void clearNotifications() = 0;

    /// Answers once the device is registered, which may be never.
    virtual void getIds(Owner owner, std::function<void(const PushIds&)> onIds) = 0;

    virtual void getTags(Owner owner, std::function<void(const PushTags&)> onTags) = 0;
    virtual void setTag(const std::string& key, const std::string& value) = 0;
    virtual void deleteTag(const std::string& key) = 0;
};

} // namespace platform
