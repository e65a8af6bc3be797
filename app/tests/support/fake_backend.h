#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/testing/scripted_http.h"

namespace fuvo {

/// The decoded value of one parameter of a request's address; null when the address has none.
[[nodiscard]] nlohmann::json queryParameter(const std::string& url, const std::string& name);

/// One address of the Parse REST API, to script or to look at: `backend.query("News").answer({...})`. The newest
/// script of an address holds, and a request with none waits until it is released.
class Endpoint {
public:
    /// Sends `value` in the address's envelope: as the `results` of a query, the `result` of a function, the `params`
    /// of the configuration, and as it is otherwise.
    void answer(const nlohmann::json& value = nlohmann::json::object()) const;
    /// A backend error, such as 209 for a dead session.
    void refuse(int code, const std::string& error = "refused") const;
    void failTransport() const;
    void hold() const;
    /// Answers the oldest request that is waiting, before it returns.
    void release(const nlohmann::json& value = nlohmann::json::object()) const;

    [[nodiscard]] std::vector<platform::HttpRequest> sent() const;
    [[nodiscard]] std::size_t count() const { return sent().size(); }
    /// These three throw when nothing was sent.
    [[nodiscard]] platform::HttpRequest last() const;
    [[nodiscard]] nlohmann::json lastBody() const;
    [[nodiscard]] nlohmann::json lastWhere() const;

private:
    friend class FakeBackend;

    Endpoint(platform::ScriptedHttp& http, std::string method, std::string path, std::string envelope = {});

    [[nodiscard]] std::string wrap(const nlohmann::json& value) const;

    platform::ScriptedHttp& http_;
    std::string method_;
    std::string path_;
    std::string envelope_;
};

/// Scripted HTTP in the words and shapes of the Parse REST API.
class FakeBackend {
public:
    /// The code with which a cloud function refuses.
    static constexpr int scriptFailed = 141;

    explicit FakeBackend(platform::ScriptedHttp& http) : http_(http) {}

    [[nodiscard]] Endpoint query(const std::string& className) const;
    [[nodiscard]] Endpoint read(const std::string& className, const std::string& objectId = {}) const;
    [[nodiscard]] Endpoint create(const std::string& className) const;
    [[nodiscard]] Endpoint update(const std::string& className, const std::string& objectId = {}) const;
    [[nodiscard]] Endpoint function(const std::string& name) const;
    [[nodiscard]] Endpoint config() const;
    /// "login", "logout" or "requestPasswordReset".
    [[nodiscard]] Endpoint post(const std::string& name) const;

    // The shapes of Parse's typed values.
    [[nodiscard]] static nlohmann::json pointer(const std::string& className, const std::string& objectId);
    [[nodiscard]] static nlohmann::json geoPoint(double latitude, double longitude);
    [[nodiscard]] static nlohmann::json file(const std::string& name);

private:
    platform::ScriptedHttp& http_;
};

} // namespace fuvo
