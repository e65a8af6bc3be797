/*
 * Looks into JSON without throwing: lookups and typed getters answer an empty reader or nullopt
 * for what does not fit, and the decode overloads turn that into false with the target untouched.
 * Text, whole numbers, durations and timestamps build on the same few getters, so a change to
 * number() reaches all the numeric types. Large numbers are clamped before they are converted,
 * since casting a double that does not fit is undefined.
 */
#include "app/data/records/json_reader.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/numbers.h"
#include "platform/core/utf8.h"

namespace fuvo {
namespace {

/// About the year 5000: far enough for any "never expires", near enough for calendars and sums.
constexpr double longestSeconds = 1e11;

template <class Value>
bool assignIfPresent(std::optional<Value> found, Value& value)
{
    if (found)
        value = std::move(*found);
    // Still true after the move, which empties the contained value but not the optional.
    return found.has_value();
}

} // namespace

JsonReader JsonReader::operator[](std::string_view key) const
{
    // The empty reader can be indexed again, so chains such as json["a"]["b"] need no checks
    // between the steps.
    if (!isRecord())
        return {};
    const auto field = value_->find(key);
    return field == value_->end() ? JsonReader{} : JsonReader{*field};
}

bool JsonReader::isPresent() const
{
    return value_ && !value_->is_null() && !value_->is_discarded();
}

bool JsonReader::isRecord() const
{
    if (!value_ || !value_->is_object())
        return false;
    // An unexpanded pointer is an object too, but holds only a reference, so it must not pass for
    // the record it refers to.
    const auto type = value_->find("__type");
    return type == value_->end() || *type != "Pointer";
}

bool JsonReader::isList() const
{
    return value_ && value_->is_array();
}

std::optional<bool> JsonReader::flag() const
{
    if (!value_ || !value_->is_boolean())
        return std::nullopt;
    return value_->get<bool>();
}

std::optional<double> JsonReader::number() const
{
    if (value_ && value_->is_number())
        return value_->get<double>();
    // Text is trimmed and then parsed; text that is no number gives nullopt. A boolean is not
    // taken as 0 or 1.
    if (value_ && value_->is_string())
        return platform::parseNumber(platform::utf8::trimmed(value_->get_ref<const std::string&>()));
    return std::nullopt;
}

std::optional<std::string> JsonReader::text() const
{
    if (value_ && value_->is_string())
        return value_->get<std::string>();
    // Whole numbers keep their exact digits. Through a double, 9007199254740993 would come out as
    // 9007199254740992.
    if (value_ && value_->is_number_integer())
        return value_->dump();
    if (value_ && value_->is_number())
        return platform::numberText(value_->get<double>());
    return std::nullopt;
}

std::vector<JsonReader> JsonReader::entries() const
{
    if (!isList())
        return {};
    // The readers point at the elements inside the list, so they are valid only while the list
    // lives and is not changed.
    return {value_->begin(), value_->end()};
}

bool decode(JsonReader json, bool& value)
{
    return assignIfPresent(json.flag(), value);
}

bool decode(JsonReader json, int& value)
{
    constexpr double largest = std::numeric_limits<int>::max();
    const auto number = json.number();
    // Limits first, then drops the fraction: 2.9 becomes 2, and 3000000000 becomes 2147483647.
    if (number)
        value = static_cast<int>(std::clamp(*number, -largest, largest));
    return number.has_value();
}

bool decode(JsonReader json, double& value)
{
    return assignIfPresent(json.number(), value);
}

bool decode(JsonReader json, std::string& value)
{
    return assignIfPresent(json.text(), value);
}

bool decode(JsonReader json, std::chrono::seconds& value)
{
    const auto number = json.number();
    // A count of 1e15 seconds becomes 1e11, which leaves room for later sums.
    if (number)
        value = std::chrono::seconds{static_cast<long long>(std::clamp(*number, -longestSeconds, longestSeconds))};
    return number.has_value();
}

bool decode(JsonReader json, std::chrono::days& value)
{
    int count = 0;
    // Goes through the int overload and so shares its limits and rounding towards zero.
    if (!decode(json, count))
        return false;
    value = std::chrono::days{count};
    return true;
}

bool decode(JsonReader json, Timestamp& value)
{
    // Decoded into a local first, so a failed read leaves value alone; the limits for seconds
    // apply to the timestamp as well.
    std::chrono::seconds sinceEpoch{};
    if (!decode(json, sinceEpoch))
        return false;
    value = Timestamp{sinceEpoch};
    return true;
}

} // namespace fuvo
