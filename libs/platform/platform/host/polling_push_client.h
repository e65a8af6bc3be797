#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/core/event_loop.h"
#include "platform/services/http.h"
#include "platform/services/push_client.h"

namespace platform {

/// The client of a push service that is asked for notifications by long polling. Whatever fails on the way is tried
/// again after a growing pause; a device that the service has forgotten registers again.
class PollingPushClient final : public PushClient {
public:
    PollingPushClient(EventLoop& loop, Http& http, std::string deviceId);

    void init(PushSettings settings, Owner owner, std::function<void(const PushNotification&)> onReceived) override;

    /// The desktop shows no notifications, so there are none to clear.
    void clearNotifications() override {}

    void getIds(Owner owner, std::function<void(const PushIds&)> onIds) override;
    void getTags(Owner owner, std::function<void(const PushTags&)> onTags) override;
    void setTag(const std::string& key, const std::string& value) override;
    void deleteTag(const std::string& key) override;

private:
    /// A request for something under the device's own address.
    struct Call {
        std::string method;
        std::string path;
        std::string body;
        std::function<void(const HttpResponse&)> onAnswer;
    };

    void registerDevice();
    void poll();
    void enqueue(Call call);
    void sendNextTagCall();
    void sendAsDevice(const Call& call, std::function<void(const HttpResponse&)> onAnswer);
    void retry(int& failures, std::function<void()> attempt);

    EventLoop& loop_;
    Http& http_;
    std::string deviceId_;
    PushSettings settings_;
    std::optional<PushIds> ids_;
    std::deque<Call> tagCalls_; ///< Made one at a time, so that the last word on a tag holds.
    int connectionFailures_ = 0;
    int tagFailures_ = 0;
    Signal<void(const PushIds&)> registered_;
    Signal<void(const PushNotification&)> received_;
    Lifetime registration_;
};

} // namespace platform
