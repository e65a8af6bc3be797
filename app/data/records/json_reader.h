#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/data/records/wire_names.h"

namespace fuvo {

/// A tolerant view of a JSON value, which must outlive it. Nothing here throws: what is missing, null, of the wrong
/// type or a pointer that the backend did not expand is absent; numbers and texts stand in for each other.
///
/// A type is readable when there is a `bool decode(JsonReader, Type&)` that answers false, and leaves the value
/// alone, for what is absent.
class JsonReader {
public:
    JsonReader() = default;
    JsonReader(const nlohmann::json& value) : value_(&value) {}
    JsonReader(nlohmann::json&&) = delete;

    [[nodiscard]] JsonReader operator[](std::string_view key) const;

    [[nodiscard]] bool isPresent() const;
    [[nodiscard]] bool isRecord() const;
    [[nodiscard]] bool isList() const;

    [[nodiscard]] std::optional<bool> flag() const;
    [[nodiscard]] std::optional<double> number() const;
    [[nodiscard]] std::optional<std::string> text() const;

    /// The entries of a list; none for anything else.
    [[nodiscard]] std::vector<JsonReader> entries() const;

    /// The value, or the type's neutral default when it is absent.
    template <class Value>
    [[nodiscard]] Value as() const
    {
        Value value{};
        decode(*this, value);
        return value;
    }

    /// Reads a field into `value`, which keeps what it holds when the field is absent.
    template <class Value>
    void read(std::string_view key, Value& value) const
    {
        decode((*this)[key], value);
    }

private:
    const nlohmann::json* value_ = nullptr;
};

bool decode(JsonReader json, bool& value);
bool decode(JsonReader json, int& value);
bool decode(JsonReader json, double& value);
bool decode(JsonReader json, std::string& value);
bool decode(JsonReader json, std::chrono::seconds& value);
bool decode(JsonReader json, std::chrono::days& value);
bool decode(JsonReader json, Timestamp& value);

template <NamedOnWire Enum>
bool decode(JsonReader json, Enum& value)
{
    const auto name = json.text();
    const auto known = name ? fromWireName<Enum>(*name) : std::nullopt;
    value = known.value_or(value);
    return known.has_value();
}

template <class Value>
bool decode(JsonReader json, std::optional<Value>& value)
{
    Value decoded{};
    if (!decode(json, decoded))
        return false;
    value = std::move(decoded);
    return true;
}

template <class Record>
bool decode(JsonReader json, std::shared_ptr<Record>& record)
{
    auto decoded = std::make_shared<Record>();
    if (!decode(json, *decoded))
        return false;
    record = std::move(decoded);
    return true;
}

/// Entries that cannot be read are left out, so a list of pointers holds no null.
template <class Value>
bool decode(JsonReader json, std::vector<Value>& values)
{
    if (!json.isList())
        return false;
    values.clear();
    for (const JsonReader entry : json.entries()) {
        if (Value value{}; decode(entry, value))
            values.push_back(std::move(value));
    }
    return true;
}

} // namespace fuvo
