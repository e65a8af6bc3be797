/*
 * Answers HTTP requests from rules instead of a network. send records the request, wraps it in an
 * Exchange and consults the rules at once: an answer is delivered through the loop after the
 * latency, while a request without one stays held until release completes it. A rule therefore has
 * to be added before the request it should answer. download is a send whose answer is written to a
 * file.
 */
#include "platform/testing/scripted_http.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/encoding.h"

namespace platform {
namespace {

bool matches(const HttpRequest& request, std::string_view method, std::string_view path)
{
    // A piece that ends in "?" marks the end of the path, whether or not parameters follow.
    const std::string url = request.url + "?";
    // An empty method fits every request, and the path may lie anywhere in the URL: "/orders" also
    // finds "/orders/12", while "/orders?" does not. The decoded URL is tried too, so a rule can
    // be written without percent escapes.
    return (method.empty() || request.method == method) &&
           (url.find(path) != std::string::npos || percentDecode(url).find(path) != std::string::npos);
}

} // namespace

// One request from send to its end. It completes at most once, and not at all after a cancel or
// once its owner is gone. It is shared by the list, the returned handle and the scheduled
// delivery, so it survives removal from the list.
struct ScriptedHttp::Exchange final : Cancellable {
    Exchange(HttpRequest sentRequest, Owner requestOwner, std::function<void(const HttpResponse&)> callback)
        : request(std::move(sentRequest)), owner(std::move(requestOwner)), onComplete(std::move(callback))
    {
    }

    void cancel() override { isOver = true; }
    bool isActive() const override { return !isOver && owner.isAlive(); }

    void complete(const HttpResponse& response)
    {
        if (!isActive())
            return;
        // Set before the callback runs, so a cancel or a second completion from inside it has no
        // effect.
        isOver = true;
        if (const auto callback = std::exchange(onComplete, nullptr))
            callback(response);
    }

    HttpRequest request;
    Owner owner;
    std::function<void(const HttpResponse&)> onComplete;
    // Cleared when a scripted answer is scheduled, which keeps release from picking a request that
    // is already being answered.
    bool isHeld = true;
    bool isOver = false;
};

ScriptedHttp::ScriptedHttp(EventLoop& loop, Files& files) : loop_(loop), files_(files) {}

ScriptedHttp::~ScriptedHttp() = default;

void ScriptedHttp::answer(std::string method, std::string path, std::string body, int status)
{
    answerWith(std::move(method), std::move(path),
               [response = HttpResponse{status, {}, std::move(body)}](const HttpRequest&) { return response; });
}

void ScriptedHttp::answerWith(std::string method, std::string path, Responder responder)
{
    rules_.push_back({std::move(method), std::move(path), std::move(responder)});
}

void ScriptedHttp::failTransport(std::string method, std::string path)
{
    // Status 0 is what HttpResponse treats as a failed transport.
    answer(std::move(method), std::move(path), "", 0);
}

void ScriptedHttp::hold(std::string method, std::string path)
{
    // An empty answer leaves the request held, which also overrides an earlier rule that would
    // have answered it.
    answerWith(std::move(method), std::move(path), [](const HttpRequest&) { return std::nullopt; });
}

void ScriptedHttp::release(std::string_view method, std::string_view path, std::string body, int status)
{
    release(method, path, HttpResponse{status, {}, std::move(body)});
}

void ScriptedHttp::release(std::string_view method, std::string_view path, const HttpResponse& response)
{
    // The list is in order of sending, so the oldest matching request is released first.
    const auto held = std::ranges::find_if(exchanges_, [&](const auto& exchange) {
        return exchange->isActive() && exchange->isHeld && matches(exchange->request, method, path);
    });
    if (held == exchanges_.end()) {
        std::string message = "no held request matches " + std::string{method} + ' ' + std::string{path} + "; pending:";
        for (const HttpRequest& request : pending())
            message += "\n  " + request.method + ' ' + request.url;
        throw std::logic_error(message);
    }
    // The exchange is captured by value because its callback may call send, which alters the list
    // that held points into. The response is captured by reference and has to last until the
    // callback has run.
    loop_.dispatch([exchange = *held, &response] { exchange->complete(response); });
}

void ScriptedHttp::releaseAsTransportFailure(std::string_view method, std::string_view path)
{
    release(method, path, HttpResponse{});
}

const std::vector<HttpRequest>& ScriptedHttp::sent() const
{
    return sent_;
}

std::vector<HttpRequest> ScriptedHttp::sent(std::string_view method, std::string_view path) const
{
    std::vector<HttpRequest> requests = sent_;
    std::erase_if(requests, [&](const HttpRequest& request) { return !matches(request, method, path); });
    return requests;
}

void ScriptedHttp::forgetSent()
{
    // Clears the record alone; rules and unfinished requests stay as they are.
    sent_.clear();
}

std::vector<HttpRequest> ScriptedHttp::pending() const
{
    std::vector<HttpRequest> requests;
    for (const auto& exchange : exchanges_) {
        if (exchange->isActive())
            requests.push_back(exchange->request);
    }
    return requests;
}

std::optional<HttpResponse> ScriptedHttp::scriptedAnswer(const HttpRequest& request) const
{
    // Searched from the newest rule back, so a test can override a general answer by adding
    // another later.
    const auto rule = std::find_if(rules_.rbegin(), rules_.rend(), [&](const Rule& candidate) {
        return matches(request, candidate.method, candidate.path);
    });
    return rule == rules_.rend() ? std::nullopt : rule->responder(request);
}

Handle ScriptedHttp::send(HttpRequest request, Owner owner, std::function<void(const HttpResponse&)> onComplete)
{
    // Copied before the request is moved into its exchange, and recorded whether or not a rule
    // answers it.
    sent_.push_back(request);
    const auto exchange = std::make_shared<Exchange>(std::move(request), std::move(owner), std::move(onComplete));
    // Finished, cancelled and ownerless exchanges are dropped here, so the list does not grow with
    // every request.
    std::erase_if(exchanges_, [](const auto& earlier) { return !earlier->isActive(); });
    exchanges_.push_back(exchange);
    if (const auto response = scriptedAnswer(exchange->request)) {
        exchange->isHeld = false;
        // The responder has already run inside send; what waits for the latency is the delivery.
        loop_.after(latency, lifetime_, [exchange, response] { exchange->complete(*response); });
    }
    return Handle{exchange};
}

Handle ScriptedHttp::download(std::string url, FileName target, Owner owner, std::function<void(bool)> onComplete)
{
    return send({.url = std::move(url)}, std::move(owner),
                [this, target = std::move(target), onComplete = std::move(onComplete)](const HttpResponse& response) {
                    // The status is tested first, so a 404 leaves the target untouched and reports
                    // false, as does a failed write.
                    onComplete(response.isSuccess() && files_.write(target, response.body));
                });
}

} // namespace platform
