#pragma once

#include <memory>
#include <vector>

#include "platform/core/event_loop.h"
#include "platform/services/http.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

/// HTTP over the machine's network. Answers arrive while Qt's events are served and are handed on as events of the
/// loop. A POST is sent at most once, whatever becomes of the connection.
class NetworkHttp final : public Http {
public:
    /// A request fails after `patience` without progress.
    NetworkHttp(EventLoop& loop, Files& files, Milliseconds patience = std::chrono::seconds{30});
    ~NetworkHttp() override;

    Handle send(HttpRequest request, Owner owner, std::function<void(const HttpResponse&)> onComplete) override;
    Handle download(std::string url, FileName target, Owner owner, std::function<void(bool)> onComplete) override;

    [[nodiscard]] bool hasRequestsInFlight() const { return !exchanges_.empty(); }

private:
    class Exchange;

    [[nodiscard]] QNetworkReply* start(const HttpRequest& request);

    EventLoop& loop_;
    Files& files_;
    Milliseconds patience_;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::vector<std::shared_ptr<Exchange>> exchanges_;
};

} // namespace platform
