#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event_loop.h"
#include "platform/services/http.h"

namespace platform {

/// A server that a test scripts. A rule names a method and a piece of the address ("/classes/Store"; "" matches all),
/// and the newest rule that matches answers, after `latency`. A request that no rule matches is held.
class ScriptedHttp final : public Http {
public:
    /// Answers nothing to hold the request.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    ScriptedHttp(EventLoop& loop, Files& files);
    ~ScriptedHttp() override;

    Milliseconds latency{1};

    void answer(std::string method, std::string path, std::string body, int status = 200);
    void answerWith(std::string method, std::string path, Responder responder);
    void failTransport(std::string method, std::string path);
    void hold(std::string method, std::string path);

    /// These complete the oldest held request that matches, before they return, and throw when there is none.
    void release(std::string_view method, std::string_view path, std::string body, int status = 200);
    void release(std::string_view method, std::string_view path, const HttpResponse& response);
    void releaseAsTransportFailure(std::string_view method, std::string_view path);

    /// Every request so far, downloads included, oldest first.
    [[nodiscard]] const std::vector<HttpRequest>& sent() const;
    [[nodiscard]] std::vector<HttpRequest> sent(std::string_view method, std::string_view path) const;
    void forgetSent();

    /// The requests that are neither answered nor cancelled.
    [[nodiscard]] std::vector<HttpRequest> pending() const;

    Handle send(HttpRequest request, Owner owner, std::function<void(const HttpResponse&)> onComplete) override;
    Handle download(std::string url, FileName target, Owner owner, std::function<void(bool)> onComplete) override;

private:
    struct Exchange;
    struct Rule {
        std::string method;
        std::string path;
        Responder responder;
    };

    [[nodiscard]] std::optional<HttpResponse> scriptedAnswer(const HttpRequest& request) const;

    EventLoop& loop_;
    Files& files_;
    std::vector<Rule> rules_;
    std::vector<HttpRequest> sent_;
    std::vector<std::shared_ptr<Exchange>> exchanges_;
    Lifetime lifetime_;
};

} // namespace platform
