#pragma once

#include <functional>
#include <string>

#include "app/config/config.h"
#include "platform/services/http.h"

namespace fuvo {

/// The backend's address and keys, with the session token of the last login. The token lives in memory only.
class BackendConnection {
public:
    struct Message {
        std::string method;
        std::string path; ///< Under the base address, already escaped.
        std::string body; ///< JSON text, or empty.
    };

    BackendConnection(platform::Http& http, Config::Backend settings);

    platform::Handle send(Message message, platform::Owner owner,
                          std::function<void(const platform::HttpResponse&)> onComplete) const;

    void setSessionToken(std::string token) { sessionToken_ = std::move(token); }
    void forgetSessionToken() { sessionToken_.clear(); }
    [[nodiscard]] bool hasSessionToken() const { return !sessionToken_.empty(); }

private:
    platform::Http& http_;
    Config::Backend settings_;
    std::string sessionToken_;
};

/// The headers that say that a request speaks JSON both ways.
[[nodiscard]] platform::HttpHeaders jsonHeaders();

/// A service's base address, with or without its closing slash, followed by a path that begins with one.
[[nodiscard]] std::string joinAddress(std::string host, const std::string& path);

} // namespace fuvo
