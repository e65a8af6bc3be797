/*
 * Translates the terms of the Parse REST API into scripts and look-ups on a ScriptedHttp.
 * FakeBackend builds an Endpoint from a method, a path and the key that wraps its answers, and the
 * Endpoint uses them both to script answers and to find the requests that were sent. Endpoints
 * keep no scripts themselves, so two made for one address work on the same HTTP object, which must
 * outlive them.
 */
#include "app/tests/support/fake_backend.h"

#include <stdexcept>

#include "platform/core/encoding.h"

namespace fuvo {

using nlohmann::json;

Endpoint::Endpoint(platform::ScriptedHttp& http, std::string method, std::string path, std::string envelope)
    : http_(http), method_(std::move(method)), path_(std::move(path)), envelope_(std::move(envelope))
{
}

std::string Endpoint::wrap(const json& value) const
{
    // A query answers with a list, so a single record {"objectId": "D1"} becomes {"results":
    // [{"objectId": "D1"}]}, and an empty object or null becomes {"results": []}. The inner call
    // always gets an array, so it goes no deeper than one step.
    if (envelope_ == "results" && !value.is_array()) {
        // In braces, a list of one record reads as that record and an empty list as nothing.
        return wrap(value.empty() ? json::array() : json::array({value}));
    }
    return (envelope_.empty() ? value : json{{envelope_, value}}).dump();
}

json queryParameter(const std::string& url, const std::string& name)
{
    const auto start = url.find(name + "=");
    if (start == url.npos)
        return nullptr;
    const std::string value = url.substr(start + name.size() + 1);
    // The value is cut at the separator before it is decoded, so an encoded "&" inside it does not
    // end it early. For the last parameter find() gives npos, and substr then takes the rest:
    // "?limit=5&where=%7B%7D" gives "{}" for "where".
    return platform::percentDecode(value.substr(0, value.find('&')));
}

void Endpoint::answer(const json& value) const
{
    http_.answer(method_, path_, wrap(value));
}

void Endpoint::refuse(int code, const std::string& error) const
{
    // `code` is the backend's own code and travels in the body; the HTTP status is 400 whatever
    // the code.
    http_.answer(method_, path_, json{{"code", code}, {"error", error}}.dump(), 400);
}

void Endpoint::failTransport() const
{
    http_.failTransport(method_, path_);
}

void Endpoint::hold() const
{
    http_.hold(method_, path_);
}

void Endpoint::release(const json& value) const
{
    http_.release(method_, path_, wrap(value));
}

std::vector<platform::HttpRequest> Endpoint::sent() const
{
    return http_.sent(method_, path_);
}

platform::HttpRequest Endpoint::last() const
{
    const auto requests = sent();
    // Calling back() on an empty vector is undefined, so a missing request ends in an exception
    // that names the address.
    if (requests.empty())
        throw std::logic_error("no request went to " + method_ + " " + path_);
    return requests.back();
}

json Endpoint::lastBody() const
{
    return json::parse(last().body);
}

json Endpoint::lastWhere() const
{
    // The parameter arrives as a JSON string whose text is itself JSON, hence the second parse. A
    // request without conditions gives an empty object, so a test can look into the result either
    // way.
    const json where = queryParameter(last().url, "where");
    return where.is_null() ? json::object() : json::parse(where.get<std::string>());
}

Endpoint FakeBackend::query(const std::string& className) const
{
    // The question mark is part of the path and sets a query apart from a read, whose path goes on
    // with a slash and an id.
    return {http_, "GET", "/classes/" + className + "?", "results"};
}

Endpoint FakeBackend::read(const std::string& className, const std::string& objectId) const
{
    return {http_, "GET", "/classes/" + className + "/" + objectId};
}

Endpoint FakeBackend::create(const std::string& className) const
{
    return {http_, "POST", "/classes/" + className};
}

Endpoint FakeBackend::update(const std::string& className, const std::string& objectId) const
{
    return {http_, "PUT", "/classes/" + className + "/" + objectId};
}

Endpoint FakeBackend::function(const std::string& name) const
{
    return {http_, "POST", "/functions/" + name, "result"};
}

Endpoint FakeBackend::config() const
{
    return {http_, "GET", "/config", "params"};
}

Endpoint FakeBackend::post(const std::string& name) const
{
    return {http_, "POST", "/" + name};
}

json FakeBackend::pointer(const std::string& className, const std::string& objectId)
{
    return {{"__type", "Pointer"}, {"className", className}, {"objectId", objectId}};
}

json FakeBackend::geoPoint(double latitude, double longitude)
{
    return {{"__type", "GeoPoint"}, {"latitude", latitude}, {"longitude", longitude}};
}

json FakeBackend::file(const std::string& name)
{
    // The address is derived from the name, so files with different names also differ in their
    // address.
    return {{"__type", "File"}, {"name", name}, {"url", "https://files.example.com/" + name}};
}

} // namespace fuvo
