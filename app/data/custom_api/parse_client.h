#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/data/backend_connection.h"
#include "app/data/records/json_reader.h"
#include "platform/core/event_loop.h"

namespace fuvo::custom_api {

using Json = nlohmann::json;
using platform::Handle;

/// How a request ended. A default one is that of a request that could not be sent.
class BackendReply {
public:
    BackendReply() = default;
    explicit BackendReply(const platform::HttpResponse& response);

    [[nodiscard]] bool isTransportFailure() const { return isTransportFailure_; }

    /// An answer came and is a JSON record, be it a refusal.
    [[nodiscard]] bool isDecoded() const { return body().isRecord(); }

    /// Decoded, under a good HTTP status, with neither `error` nor `code`.
    [[nodiscard]] bool isSuccess() const;

    [[nodiscard]] JsonReader body() const { return body_; }
    [[nodiscard]] std::optional<int> code() const { return body()["code"].as<std::optional<int>>(); }

    /// The refusal's name or text; empty when there is none.
    [[nodiscard]] std::string error() const { return body()["error"].as<std::string>(); }

private:
    bool isTransportFailure_ = false;
    bool hasGoodStatus_ = false;
    Json body_;
};

using Completion = std::function<void(const BackendReply&)>;

/// The condition and options of a read. The texts list field names, separated by commas.
struct ReadOptions {
    Json where;
    std::string order;
    std::optional<int> limit;
    std::string include;
    std::string keys;
    std::string excludeKeys;
};

/// The operations of the Parse REST API. A read or change of an object whose id is empty is not sent: it completes at
/// once, as a failure. Nothing completes after the client is gone.
class ParseClient {
public:
    ParseClient(const BackendConnection& connection, platform::EventLoop& loop) : connection_(connection), loop_(loop)
    {
    }

    Handle query(std::string_view className, const ReadOptions& options, Completion completion);
    Handle read(std::string_view className, std::string_view objectId, const ReadOptions& options,
                Completion completion);
    Handle create(std::string_view className, const Json& fields, Completion completion);
    Handle update(std::string_view className, std::string_view objectId, const Json& fields,
                  Completion completion = {});
    Handle remove(std::string_view className, std::string_view objectId, Completion completion = {});
    Handle callFunction(std::string_view name, const Json& data, Completion completion);

    /// These two leave the session token alone: whether the app changes its user is for the caller to say.
    Handle logIn(std::string_view username, std::string_view password, Completion completion);
    Handle logOut(Completion completion);

    Handle requestPasswordReset(std::string_view email, Completion completion);
    Handle readConfig(Completion completion);

private:
    Handle send(BackendConnection::Message message, Completion completion);
    Handle sendToObject(std::string_view className, std::string_view objectId, BackendConnection::Message message,
                        Completion completion);

    const BackendConnection& connection_;
    platform::EventLoop& loop_;
    platform::Lifetime lifetime_;
};

// The operators of conditions and updates.
[[nodiscard]] Json lessThan(Json bound);
[[nodiscard]] Json atMost(Json bound);
[[nodiscard]] Json greaterThan(Json bound);
[[nodiscard]] Json atLeast(Json bound);
[[nodiscard]] Json otherThan(Json value);
[[nodiscard]] Json oneOf(Json values);
[[nodiscard]] Json pointsTo(std::string_view className, Json where);
[[nodiscard]] Json within(double kilometres, GeoPoint centre);
[[nodiscard]] Json increment(int amount);
/// Takes the field off the record.
[[nodiscard]] Json deletion();

/// The access list that admits one user and nobody else.
[[nodiscard]] Json accessOnlyFor(const std::string& userObjectId);

} // namespace fuvo::custom_api
