#pragma once

#include <string>
#include <type_traits>

#include "app/data/requests/account.h"
#include "app/tests/support/records.h"
#include "app/tests/support/test_app.h"

namespace fuvo {

/// Runs requests against the scripted backend and tells how they ended.
class ApiTest : public TestApp {
protected:
    using Json = nlohmann::json;
    using TestApp::TestApp;

    template <class Request>
    struct Outcome {
        std::string endings; ///< "success", "error" or "abandoned", once for every callback that ran.
        typename Request::Result result{};
        typename Request::Error error{};
    };

    /// Sends the request and lets its scripted answers arrive.
    template <class Request>
    Outcome<Request> run(Request request, typename Request::Query query = {})
    {
        const auto outcome = std::make_shared<Outcome<Request>>();
        app().api.get(request, app().lifetime,
                      {.query = std::move(query),
                       .onSuccess =
                           [outcome](const typename Request::Result& result) {
                               outcome->endings += "success";
                               outcome->result = result;
                           },
                       .onError =
                           [outcome](const typename Request::Error& error) {
                               outcome->endings += "error";
                               outcome->error = error;
                           },
                       .onAbandoned = [outcome] { outcome->endings += "abandoned"; }});
        lastEndings_ = {outcome, &outcome->endings};
        device.advance(10ms);
        return *outcome;
    }

    /// The endings of the last request by now.
    [[nodiscard]] std::string lastEndings() const { return *lastEndings_; }

    [[nodiscard]] static Json customer(const std::string& objectId, const Json& changes = Json::object())
    {
        return patched({{"objectId", objectId},
                        {"sessionToken", "token-" + objectId},
                        {"whatType", "customer"},
                        {"isActive", true},
                        {"agreements", Json::parse(R"([{"tag": "marketing_push", "isAccepted": true}])")}},
                       changes);
    }

    /// Logs in on an install that the backend does not know yet.
    Outcome<std::remove_const_t<decltype(requests::login)>> logIn(const Json& user = customer("U1"))
    {
        backend.post("login").answer(user);
        backend.query("Device").answer(Json::array());
        backend.create("Device").answer({{"objectId", "D1"}});
        return run(requests::login, {"Ola@Example.com", password});
    }

    /// The session token that a request sent now carries.
    [[nodiscard]] std::string sessionToken()
    {
        app().backend.send({"GET", "/health"}, app().lifetime, [](const platform::HttpResponse&) {});
        return platform::HttpHeaders{device.http().sent().back().headers}["X-Parse-Session-Token"];
    }

    [[nodiscard]] long long now() { return device.clock().now().time_since_epoch().count(); }

    static constexpr auto password = "Tajne-Haslo-7";

private:
    std::shared_ptr<std::string> lastEndings_;
};

} // namespace fuvo
