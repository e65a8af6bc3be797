#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/event_loop.h"

namespace platform {
struct Platform;
}

namespace app_framework {

class Printer;

/// All but the custom data are required.
struct CrashLoggerOptions {
    std::string cloud_address; ///< Of a Parse server.
    std::string application_id;
    std::string rest_api_key;
    std::string class_name;
    std::optional<nlohmann::json> custom_data;
};

/// Keeps the app running through unhandled errors, and stores the first of them on a backend, without retrying. The
/// framework makes none: an app that wants one keeps it for the run.
class CrashLogger {
public:
    CrashLogger(platform::Platform& platform, Printer& print) : platform_(platform), print_(print) {}

    /// Does nothing in the simulator, and only warns when a required option is missing.
    void start(CrashLoggerOptions options);
    void stop() { handler_.cancel(); }

private:
    [[nodiscard]] bool isComplete(const CrashLoggerOptions& options) const;
    void send(const platform::UnhandledError& error);

    platform::Platform& platform_;
    Printer& print_;
    CrashLoggerOptions options_;
    bool wasErrorLogged_ = false;
    platform::Handle handler_;
    platform::Lifetime lifetime_;
};

} // namespace app_framework
