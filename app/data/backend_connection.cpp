/*
 * Sends requests to the backend with its keys and, after a login, the session token. The two free
 * functions build the JSON headers and the address, and requests to other services can use them
 * without picking up the keys.
 */
#include "app/data/backend_connection.h"

namespace fuvo {

BackendConnection::BackendConnection(platform::Http& http, Config::Backend settings)
    : http_(http), settings_(std::move(settings))
{
}

platform::Handle BackendConnection::send(Message message, platform::Owner owner,
                                         std::function<void(const platform::HttpResponse&)> onComplete) const
{
    platform::HttpHeaders headers = jsonHeaders();
    headers["X-Parse-Application-Id"] = settings_.applicationId;
    headers["X-Parse-REST-API-Key"] = settings_.restApiKey;
    // The token is read at the time of sending, so a request made after forgetSessionToken goes
    // out without this header.
    if (hasSessionToken())
        headers["X-Parse-Session-Token"] = sessionToken_;
    // The size is in bytes, not characters, as HTTP requires; Polish letters take two each in
    // UTF-8.
    if (!message.body.empty())
        headers["Content-Length"] = std::to_string(message.body.size());

    return http_.send({.method = std::move(message.method),
                       .url = joinAddress(settings_.host, message.path),
                       .headers = std::move(headers),
                       .body = std::move(message.body)},
                      std::move(owner), std::move(onComplete));
}

platform::HttpHeaders jsonHeaders()
{
    return {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
}

std::string joinAddress(std::string host, const std::string& path)
{
    // One closing slash is dropped, so "host/" and "host" both give "host/path" with "/path".
    if (host.ends_with('/'))
        host.pop_back();
    return host + path;
}

} // namespace fuvo
