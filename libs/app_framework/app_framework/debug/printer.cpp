/*
 * Turns lists of values into lines of text, masks what must stay private and hands each line to
 * the system's log, while a limited number stay in memory. A call builds one heading line from the
 * source position and the values, then dumps the records and nodes among them as blocks. Headings
 * and dumps leave through the same last step, so the masking of known secrets and the limit on
 * kept lines hold for both. Masking by field name comes earlier, while a record is walked.
 */
#include "app_framework/debug/printer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/numbers.h"
#include "platform/core/utf8.h"
#include "platform/display/node.h"
#include "platform/services/system.h"
#include "platform/services/system_info.h"

namespace app_framework {

namespace {

// A record's fields start 3 spaces in and go 2 deeper per level, so seven levels (3 to 15) are
// printed. Anything deeper shows as an empty pair of braces.
constexpr std::size_t deepestIndent = 16;
constexpr std::string_view mask = "***";

std::string toText(double number)
{
    return platform::numberText(number);
}

bool containsAny(std::string_view text, std::initializer_list<std::string_view> parts)
{
    return std::ranges::any_of(parts, [text](std::string_view part) { return text.find(part) != text.npos; });
}

bool isLeftOut(std::string_view key, const nlohmann::json& value)
{
    return containsAny(key, {"scrollView", "_class", "_functionListeners", "_tableListeners"}) ||
           value.contains("_widgetType");
}

/// The user name is among them because an anonymous account is named after the device id.
bool isSecret(std::string_view key)
{
    // A part of the key is enough: "apiKey" becomes "apikey" and matches "key", and so does
    // "keyboard".
    return containsAny(platform::utf8::lower(key),
                       {"password", "phrase", "token", "key", "secret", "deviceid", "device_id", "username"});
}

/// The path after its first backslash, without its extension; empty for a path with no backslash.
std::string sourceName(std::string_view path)
{
    // For example, "app\scenes\home.cpp" gives "scenes\home".
    const auto backslash = path.find('\\');
    if (backslash == path.npos)
        return {};
    path.remove_prefix(backslash + 1);
    return std::string{path.substr(0, path.rfind('.'))};
}

} // namespace

PrintedValue::PrintedValue(double number) : text_(toText(number)) {}

Printer::Printer(platform::System& system, const platform::SystemInfo& info)
    : system_(system), namesSources_(info.platform == platform::OperatingSystem::win32)
{
    hide(info.deviceId);
    hide(info.vendorDeviceId.value_or(""));
}

void Printer::operator()(const PrintedValue& value, std::source_location source)
{
    (*this)(std::initializer_list<PrintedValue>{value}, source);
}

void Printer::operator()(std::initializer_list<PrintedValue> values, std::source_location source)
{
    if (!isOn_)
        return;
    const std::string name = namesSources_ ? sourceName(source.file_name()) : "";
    // A blank line sets off each change of source. Where sources are not named the name stays
    // empty, so none is written.
    if (std::exchange(lastSourceName_, name) != name)
        write("");

    std::string line = " " + name + " " + std::to_string(source.line()) + ": \t";
    for (const PrintedValue& value : values) {
        const bool isLoneEmptyRecord = values.size() == 1 && value.record_ && value.record_->empty();
        line += isLoneEmptyRecord ? "'" + value.text_ + "' = {} - empty table" : value.text_ + "\t";
    }
    write(std::move(line));
    for (const PrintedValue& value : values)
        writeDump(value);
}

void Printer::restart(bool isOn)
{
    // The secrets are kept, so text hidden before a restart is still masked after it.
    isOn_ = isOn;
    lines_.clear();
    lastSourceName_.clear();
}

void Printer::hide(std::string secret)
{
    // An empty text is found at every position, so the replacing loop in write would never end.
    if (!secret.empty())
        secrets_.push_back(std::move(secret));
}

void Printer::write(std::string line)
{
    for (const std::string& secret : secrets_) {
        // The search goes on behind the inserted mask, so it cannot match its own output.
        for (auto at = line.find(secret); at != line.npos; at = line.find(secret, at + mask.size()))
            line.replace(at, secret.size(), mask);
    }
    system_.log(line);
    lines_.push_back(std::move(line));
    // Lines arrive one at a time, so dropping one is enough to keep the limit.
    if (lines_.size() > linesKept)
        lines_.pop_front();
}

void Printer::writeDump(const PrintedValue& value)
{
    if (const platform::Node* node = value.node_) {
        write(" " + value.text_ + " = Node(" + toText(node->x()) + ", " + toText(node->y()) + ", " +
              toText(node->width()) + ", " + toText(node->height()) + ")");
        writeRecord({{"anchorX", node->anchorX()},
                     {"anchorY", node->anchorY()},
                     {"alpha", node->alpha()},
                     {"isVisible", node->isVisible()}},
                    "  ");
    } else if (value.record_ && value.record_->is_structured() && !value.record_->empty()) {
        write(" [" + value.text_ + "] = ");
        writeRecord(*value.record_, " ");
    }
}

void Printer::writeRecord(const nlohmann::json& record, const std::string& indent)
{
    write(indent + "{");
    const std::string inner = indent + "  ";
    // For an array the keys are the indexes, so its elements print as "0 = ...", "1 = ...".
    for (const auto& [key, value] : record.items()) {
        if (inner.size() >= deepestIndent || isLeftOut(key, value))
            continue;
        // This test comes before those on the value's type, so a nested record under such a key is
        // masked whole.
        if (isSecret(key)) {
            write(inner + key + " = " + std::string{mask});
        } else if (value.is_string()) {
            write(inner + key + " = '" + value.get<std::string>() + "'");
        } else if (!value.is_structured()) {
            write(inner + key + " = " + value.dump());
        } else if (value.empty()) {
            write(inner + "[" + key + "]={}");
        } else {
            write(inner + "[" + key + "]=");
            writeRecord(value, inner);
        }
    }
    write(indent + "}");
}

} // namespace app_framework
