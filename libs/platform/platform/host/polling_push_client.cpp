/*
 * Registers the device over HTTP, then keeps a chain of polls running beside a queue of tag calls.
 * Registration yields the id and token that both need, so tag calls made earlier wait in the queue
 * until it succeeds. Requests and pauses belong to registration_, which is renewed before the
 * device registers afresh, so that an old chain does not run beside the new one. Temporary
 * failures lead back through retry to the step that failed, while a refused token leads back to
 * registerDevice.
 */
#include "platform/host/polling_push_client.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/encoding.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr Milliseconds firstPause = 1s;
// The pause stops growing at 1 s * 2^6 = 64 s.
constexpr int mostDoublings = 6;

/// Keeps a service that answers at once from being asked in a tight loop.
constexpr Milliseconds pauseAfterEmptyPoll = 250ms;

json parse(const HttpResponse& response)
{
    // A failed response gives null and a malformed body gives a discarded value instead of an
    // exception. Looking up a key in either finds nothing, so callers need to check only for the
    // key they want.
    return response.isSuccess() ? json::parse(response.body, nullptr, false) : json{};
}

std::string serialise(const json& value)
{
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::string> textAt(const json& record, const char* key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? std::optional{found->get<std::string>()} : std::nullopt;
}

PushTags tagsIn(const json& record)
{
    PushTags tags;
    if (record.is_object()) {
        // A value that is not a string is kept as its JSON text: 5 becomes "5" and true becomes
        // "true".
        for (const auto& [key, value] : record.items())
            tags[key] = value.is_string() ? value.get<std::string>() : serialise(value);
    }
    return tags;
}

bool isPassingFailure(const HttpResponse& response)
{
    // Any other refusal, such as 404, counts as the final answer to a tag call. Repeating it would
    // hold up the calls queued behind it.
    return response.isTransportFailure() || response.status >= 500 || response.status == 429;
}

bool isUnknownDevice(const HttpResponse& response)
{
    return response.status == 401 || response.status == 403;
}

} // namespace

PollingPushClient::PollingPushClient(EventLoop& loop, Http& http, std::string deviceId)
    : loop_(loop), http_(http), deviceId_(std::move(deviceId))
{
}

void PollingPushClient::init(PushSettings settings, Owner owner,
                             std::function<void(const PushNotification&)> onReceived)
{
    settings_ = std::move(settings);
    received_.subscribe(std::move(owner), std::move(onReceived));
    // From here until the new registration succeeds, ids_ is empty and enqueue only stores calls.
    // With an empty host the device is not registered, so they stay stored.
    registration_.renew();
    ids_.reset();
    if (!settings_.host.empty())
        registerDevice();
}

void PollingPushClient::getIds(Owner owner, std::function<void(const PushIds&)> onIds)
{
    if (ids_)
        loop_.after(0ms, std::move(owner), [ids = *ids_, onIds = std::move(onIds)] { onIds(ids); });
    else
        registered_.subscribe(std::move(owner), std::move(onIds));
}

void PollingPushClient::getTags(Owner owner, std::function<void(const PushTags&)> onTags)
{
    // The request is sent under registration_, so the guard is what ties the answer to the
    // caller's owner. A final refusal parses to null and gives the caller an empty set of tags.
    enqueue({.method = "GET",
             .path = "/tags",
             .onAnswer = owner.guard(
                 [onTags = std::move(onTags)](const HttpResponse& response) { onTags(tagsIn(parse(response))); })});
}

void PollingPushClient::setTag(const std::string& key, const std::string& value)
{
    enqueue({.method = "PUT", .path = "/tags/" + percentEncode(key), .body = serialise({{"value", value}})});
}

void PollingPushClient::deleteTag(const std::string& key)
{
    enqueue({.method = "DELETE", .path = "/tags/" + percentEncode(key)});
}

void PollingPushClient::registerDevice()
{
    const json device = {
        {"applicationId", settings_.applicationId}, {"senderNumber", settings_.senderNumber}, {"deviceId", deviceId_}};
    HttpRequest request{.method = "POST",
                        .url = settings_.host + "/devices",
                        .headers = {{"Content-Type", "application/json"}},
                        .body = serialise(device)};

    http_.send(std::move(request), registration_, [this](const HttpResponse& response) {
        const json answer = parse(response);
        const auto id = textAt(answer, "id");
        const auto token = textAt(answer, "token");
        if (!id || !token)
            return retry(connectionFailures_, [this] { registerDevice(); });

        // ids_ must be set before the next two calls, because sendAsDevice dereferences it.
        ids_ = PushIds{*id, token};
        poll();
        sendNextTagCall();
        // The waiting callbacks are taken out before they are called, so a later registration does
        // not call them again.
        std::exchange(registered_, {}).emit({*id, token});
    });
}

void PollingPushClient::poll()
{
    sendAsDevice({.method = "GET", .path = "/notifications"}, [this](const HttpResponse& response) {
        const json answer = parse(response);
        const auto notifications = answer.find("notifications");
        if (notifications == answer.end() || !notifications->is_array())
            return retry(connectionFailures_, [this] { poll(); });

        // Only a good poll resets the count, not a registration. If the service registers the
        // device but keeps refusing its token, the pauses still grow: 1 s, 2 s, 4 s.
        connectionFailures_ = 0;
        // Scheduled before the listeners run, so that if one of them calls init, this poll belongs
        // to the registration being given up and not to the new one.
        loop_.after(notifications->empty() ? pauseAfterEmptyPoll : 0ms, registration_, [this] { poll(); });
        for (const json& notification : *notifications)
            received_.emit({.message = textAt(notification, "message").value_or("")});
    });
}

void PollingPushClient::enqueue(Call call)
{
    tagCalls_.push_back(std::move(call));
    // A size of 1 means that the queue was empty. In a longer queue the front call is already
    // under way or waiting to be retried, and its answer sends the next.
    if (ids_ && tagCalls_.size() == 1)
        sendNextTagCall();
}

void PollingPushClient::sendNextTagCall()
{
    if (tagCalls_.empty())
        return;
    sendAsDevice(tagCalls_.front(), [this](const HttpResponse& response) {
        // The call stays at the front while it is retried, so later calls cannot overtake it.
        if (isPassingFailure(response))
            return retry(tagFailures_, [this] { sendNextTagCall(); });

        tagFailures_ = 0;
        const auto onAnswer = std::move(tagCalls_.front().onAnswer);
        tagCalls_.pop_front();
        // Must come before onAnswer. If onAnswer put a call into the empty queue, enqueue would
        // send it, and sending the front afterwards would send it twice.
        sendNextTagCall();
        if (onAnswer)
            onAnswer(response);
    });
}

void PollingPushClient::sendAsDevice(const Call& call, std::function<void(const HttpResponse&)> onAnswer)
{
    HttpRequest request{
        .method = call.method,
        .url = settings_.host + "/devices/" + percentEncode(ids_->pushId) + call.path,
        .headers = {{"Authorization", "Bearer " + *ids_->pushToken}, {"Content-Type", "application/json"}},
        .body = call.body};

    http_.send(std::move(request), registration_, [this, onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        if (!isUnknownDevice(response))
            return onAnswer(response);
        // Poll and tag call can both be refused for the same token; renewing drops the other one,
        // so that the device registers once. A refused tag call is still at the front of the queue
        // and goes out again after registration.
        registration_.renew();
        ids_.reset();
        retry(connectionFailures_, [this] { registerDevice(); });
    });
}

void PollingPushClient::retry(int& failures, std::function<void()> attempt)
{
    // The count is used before it is raised, so the first failure waits 1 s, the second 2 s and
    // the third 4 s.
    loop_.after(firstPause * (1 << failures), registration_, std::move(attempt));
    failures = std::min(failures + 1, mostDoublings);
}

} // namespace platform
