#pragma once

#include <concepts>
#include <deque>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {
class Node;
class System;
struct SystemInfo;
} // namespace platform

/// A JSON record or a drawn object for the printer, named as it is written: `print({"saved", PRINT_NAMED(settings)})`.
#define PRINT_NAMED(record) (::app_framework::PrintedValue{#record, record})

namespace app_framework {

/// One value of a printed line. It only refers to a record, so it must not outlive the call.
class PrintedValue {
public:
    PrintedValue(std::nullopt_t) : text_("nil") {}
    PrintedValue(const char* text) : text_(text) {}
    PrintedValue(std::string_view text) : text_(text) {}
    PrintedValue(std::string text) : text_(std::move(text)) {}
    PrintedValue(std::same_as<bool> auto flag) : text_(flag ? "true" : "false") {}
    PrintedValue(double number);
    PrintedValue(std::string_view name, const nlohmann::json& record) : text_(name), record_(&record) {}
    PrintedValue(std::string_view name, const platform::Node& node) : text_(name), node_(&node) {}

private:
    friend class Printer;

    std::string text_;
    const nlohmann::json* record_ = nullptr;
    const platform::Node* node_ = nullptr;
};

/// Writes debug lines to the system's log, each headed by the source line that printed it: `print("ready")`,
/// `print({"tag added", tag})`. Fields that hold passwords, tokens, keys or the device id are masked.
class Printer {
public:
    static constexpr std::size_t linesKept = 1000;

    Printer(platform::System& system, const platform::SystemInfo& info);

    void operator()(std::initializer_list<PrintedValue> values,
                    std::source_location source = std::source_location::current());
    void operator()(const PrintedValue& value, std::source_location source = std::source_location::current());

    /// Starts afresh with no lines kept. A printer that is off writes and keeps nothing.
    void restart(bool isOn);
    /// Masks this text wherever it turns up in a line.
    void hide(std::string secret);

    [[nodiscard]] const std::deque<std::string>& lines() const { return lines_; }

private:
    void write(std::string line);
    void writeDump(const PrintedValue& value);
    void writeRecord(const nlohmann::json& record, const std::string& indent);

    platform::System& system_;
    bool namesSources_;
    bool isOn_ = true;
    std::string lastSourceName_;
    std::deque<std::string> lines_;
    std::deque<std::string> secrets_;
};

} // namespace app_framework
