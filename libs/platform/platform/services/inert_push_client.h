#pragma once

#include "platform/services/push_client.h"

namespace platform {

/// Stands in for the push service where there is no device to register. It answers at once and receives nothing.
class InertPushClient final : public PushClient {
public:
    void init(PushSettings, Owner, std::function<void(const PushNotification&)>) override {}
    void clearNotifications() override {}
    void getIds(Owner owner, std::function<void(const PushIds&)> onIds) override { owner.guard(onIds)(PushIds{"123"}); }
    void getTags(Owner owner, std::function<void(const PushTags&)> onTags) override { owner.guard(onTags)(PushTags{}); }
    void setTag(const std::string&, const std::string&) override {}
    void deleteTag(const std::string&) override {}
};

} // namespace platform
