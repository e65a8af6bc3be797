#pragma once

#include <optional>

#include "platform/core/event_loop.h"
#include "platform/platform.h"
#include "platform/services/http.h"
#include "samples.h"

namespace bench {

/// Stands between the app and the network, to see when a menu arrives and to vary what the demo data holds.
class TappedHttp final : public platform::Http {
public:
    explicit TappedHttp(const platform::Platform& real) : loop_(real.loop), network_(real.http), files_(real.files) {}

    platform::Handle send(platform::HttpRequest request, platform::Owner owner,
                          std::function<void(const platform::HttpResponse&)> onComplete) override;
    platform::Handle download(std::string url, platform::FileName target, platform::Owner owner,
                              std::function<void(bool)> onComplete) override;

    /// Menus are cut off after this many products.
    std::optional<int> productLimit;
    /// Menus take this much longer to arrive.
    platform::Milliseconds menuDelay{0};
    /// These bytes arrive in place of every downloaded picture.
    std::optional<std::string> photo;

    std::optional<Clock::time_point> menuArrival;
    int photosDelivered = 0;

private:
    platform::EventLoop& loop_;
    platform::Http& network_;
    platform::Files& files_;
};

} // namespace bench
