#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/lifetime.h"
#include "platform/services/files.h"

namespace platform {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
};

/// An error status is an answer like any other; status 0 means that the transport failed.
struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    std::string body;

    [[nodiscard]] bool isTransportFailure() const { return status == 0; }
    [[nodiscard]] bool isSuccess() const { return status >= 200 && status < 300; }
};

/// Requests complete later, never inside the call. One that is cancelled, or whose owner ends, is stopped and never
/// completes.
class Http {
public:
    virtual ~Http() = default;

    virtual Handle send(HttpRequest request, Owner owner, std::function<void(const HttpResponse&)> onComplete) = 0;

    /// Fetches an address into a file, which is written only for a complete answer with a 2xx status.
    virtual Handle download(std::string url, FileName target, Owner owner,
                            std::function<void(bool isStored)> onComplete) = 0;
};

} // namespace platform
