/*
 * Turns calls on classes, objects and cloud functions into HTTP messages for the Parse REST API,
 * and the responses into BackendReply. Calls that name an object pass through sendToObject, which
 * checks the id and completes the path; all that is sent leaves through send, which decodes the
 * response and runs the completion. The free functions at the end build the conditions and field
 * operations that callers put into queries and updates.
 */
#include "app/data/custom_api/parse_client.h"

#include "app/data/records/encoders.h"
#include "platform/core/encoding.h"

namespace fuvo::custom_api {
namespace {

/// Freeing a long answer's JSON takes most of the time that reading it does, so it is left to a later frame.
constexpr std::size_t longAnswer = 100'000;
constexpr platform::Milliseconds freeingDelay{100};

std::string classPath(std::string_view className)
{
    return "/classes/" + std::string{className};
}

// Options left empty are omitted. An order of "name" with a limit of 20 gives
// "?order=name&limit=20". A limit of 0 is still written, since what counts is whether the optional
// is set.
std::string urlParameters(const ReadOptions& options)
{
    std::string parameters;
    const auto add = [&](const char* name, const std::string& value) {
        if (!value.empty())
            parameters += (parameters.empty() ? "?" : "&") + std::string{name} + "=" + platform::percentEncode(value);
    };
    add("where", options.where.empty() ? "" : toJsonText(options.where));
    add("order", options.order);
    add("limit", options.limit ? std::to_string(*options.limit) : "");
    add("include", options.include);
    add("keys", options.keys);
    add("excludeKeys", options.excludeKeys);
    return parameters;
}

/// Escaping leaves dots alone, and an address drops a segment made of them, which would lead out of the class.
bool namesAnObject(std::string_view objectId)
{
    // An empty id fails as well, while "a.b" passes.
    return objectId.find_first_not_of('.') != std::string_view::npos;
}

} // namespace

// Parsing does not throw: text that is no JSON becomes a discarded value, which is no record. The
// parentheses around body_'s value matter, as braces could wrap it in an array.
// isTransportFailure_ must stay declared before body_, which reads it.
BackendReply::BackendReply(const platform::HttpResponse& response)
    : isTransportFailure_(response.isTransportFailure()),
      hasGoodStatus_(response.isSuccess()),
      body_(isTransportFailure_ ? Json() : Json::parse(response.body, nullptr, false))
{
}

bool BackendReply::isSuccess() const
{
    // A refusal may arrive under a good HTTP status, hence the look at both fields. It follows
    // that a record with a field of its own called "error" or "code" would be read as a refusal.
    return hasGoodStatus_ && isDecoded() && !body()["error"].isPresent() && !body()["code"].isPresent();
}

Handle ParseClient::query(std::string_view className, const ReadOptions& options, Completion completion)
{
    return send({"GET", classPath(className) + urlParameters(options)}, std::move(completion));
}

Handle ParseClient::read(std::string_view className, std::string_view objectId, const ReadOptions& options,
                         Completion completion)
{
    // The path holds just the parameters for now; sendToObject puts the class and the id in front
    // of them.
    return sendToObject(className, objectId, {"GET", urlParameters(options)}, std::move(completion));
}

Handle ParseClient::create(std::string_view className, const Json& fields, Completion completion)
{
    return send({"POST", classPath(className), toJsonText(fields)}, std::move(completion));
}

Handle ParseClient::update(std::string_view className, std::string_view objectId, const Json& fields,
                           Completion completion)
{
    return sendToObject(className, objectId, {.method = "PUT", .body = toJsonText(fields)}, std::move(completion));
}

Handle ParseClient::remove(std::string_view className, std::string_view objectId, Completion completion)
{
    return sendToObject(className, objectId, {"DELETE"}, std::move(completion));
}

Handle ParseClient::callFunction(std::string_view name, const Json& data, Completion completion)
{
    // Parse wraps what a function returns in "result", so completions read that key and not the
    // body itself.
    return send({"POST", "/functions/" + std::string{name}, toJsonText(data)}, std::move(completion));
}

Handle ParseClient::logIn(std::string_view username, std::string_view password, Completion completion)
{
    return send({"POST", "/login", toJsonText({{"username", username}, {"password", password}})},
                std::move(completion));
}

Handle ParseClient::logOut(Completion completion)
{
    return send({"POST", "/logout"}, std::move(completion));
}

Handle ParseClient::requestPasswordReset(std::string_view email, Completion completion)
{
    return send({"POST", "/requestPasswordReset", toJsonText({{"email", email}})}, std::move(completion));
}

Handle ParseClient::readConfig(Completion completion)
{
    return send({"GET", "/config"}, std::move(completion));
}

Handle ParseClient::send(BackendConnection::Message message, Completion completion)
{
    return connection_.send(std::move(message), lifetime_,
                            [this, completion = std::move(completion)](const platform::HttpResponse& response) {
                                // Updates and removals may come without a completion, and their
                                // responses are then not even parsed.
                                if (!completion)
                                    return;
                                const auto reply = std::make_shared<const BackendReply>(response);
                                // The timer's empty function shares the reply, so that the last
                                // reference goes when the timer does and not when the completion
                                // returns. It is set before the completion runs, because that may
                                // destroy this client and loop_ with it.
                                if (response.body.size() > longAnswer)
                                    loop_.after(freeingDelay, lifetime_, [reply] {});
                                completion(*reply);
                            });
}

Handle ParseClient::sendToObject(std::string_view className, std::string_view objectId,
                                 BackendConnection::Message message, Completion completion)
{
    if (!namesAnObject(objectId)) {
        // Here the completion runs before the call returns, so a caller cannot count on already
        // holding the Handle, which is empty in this case.
        if (completion)
            completion(BackendReply{});
        return {};
    }
    // "?keys=status" becomes "/classes/Order/abc?keys=status". Escaping keeps a slash in an id
    // from adding a segment.
    message.path.insert(0, classPath(className) + "/" + platform::percentEncode(objectId));
    return send(std::move(message), std::move(completion));
}

Json lessThan(Json bound)
{
    // An object with the operator as its only key, meant as the value of a field. Conditions on
    // the same field can be joined by merging such objects.
    return {{"$lt", std::move(bound)}};
}

Json atMost(Json bound)
{
    return {{"$lte", std::move(bound)}};
}

Json greaterThan(Json bound)
{
    return {{"$gt", std::move(bound)}};
}

Json atLeast(Json bound)
{
    return {{"$gte", std::move(bound)}};
}

Json otherThan(Json value)
{
    return {{"$ne", std::move(value)}};
}

Json oneOf(Json values)
{
    // The values must be a JSON array.
    return {{"$in", std::move(values)}};
}

Json pointsTo(std::string_view className, Json where)
{
    // Matches records whose pointer leads to an object of the class that fulfils the inner
    // condition.
    return {{"$inQuery", {{"where", std::move(where)}, {"className", className}}}};
}

Json within(double kilometres, GeoPoint centre)
{
    // Both keys belong to one field's condition. Parse also sorts such results by distance,
    // nearest first, unless the query sets an order.
    return {{"$nearSphere", centre}, {"$maxDistanceInKilometers", kilometres}};
}

Json increment(int amount)
{
    // The server does the adding, so changes made at the same time do not overwrite each other. A
    // negative amount subtracts.
    return {{"__op", "Increment"}, {"amount", amount}};
}

Json deletion()
{
    return {{"__op", "Delete"}};
}

Json accessOnlyFor(const std::string& userObjectId)
{
    // In Parse's access lists "*" stands for everybody; the user's own entry still grants access
    // where that one does not.
    return {{userObjectId, {{"read", true}, {"write", true}}}, {"*", {{"read", false}, {"write", false}}}};
}

} // namespace fuvo::custom_api
