#pragma once

#include <optional>

#include "platform/services/http.h"
#include "samples.h"

namespace bench {

/// Stands between the app and the network, to see when a menu arrives and to vary what the demo data holds.
class TappedHttp final : public platform::Http {
public:
    TappedHttp(platform::Http& network, platform::Files& files) : network_(network), files_(files) {}

    platform::Handle send(platform::HttpRequest request, platform::Owner owner,
                          std::function<void(const platform::HttpResponse&)> onComplete) override;
    platform::Handle download(std::string url, platform::FileName target, platform::Owner owner,
                              std::function<void(bool)> onComplete) override;

    /// Menus are cut off after this many products.
    std::optional<int> productLimit;
    /// These bytes arrive in place of every downloaded picture.
    std::optional<std::string> photo;

    std::optional<Clock::time_point> menuArrival;
    int photosDelivered = 0;

private:
    platform::Http& network_;
    platform::Files& files_;
};

} // namespace bench
