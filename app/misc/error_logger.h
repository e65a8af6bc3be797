#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/backend_connection.h"
#include "platform/core/lifetime.h"

namespace platform {
struct Platform;
struct UnhandledError;
} // namespace platform

namespace app_framework {
class Printer;
}

namespace fuvo {

/// The crash reporter. It keeps a trail of breadcrumbs and, once started, sends the run's first unhandled error to the
/// backend, tells the customer and ends the app.
class ErrorLogger {
public:
    /// Give either `parse`, which must outlive the reporter, or the three keys together with `class_name`.
    struct Options {
        const BackendConnection* parse = nullptr;
        std::string cloud_address;
        std::string application_id;
        std::string rest_api_key;
        std::string class_name;
        std::optional<std::string> custom_data;
    };

    ErrorLogger(platform::Platform& platform, app_framework::Printer& print);

    /// Does nothing in the simulator, where errors take the platform's own course.
    void start(Options options);
    void stop();

    void updateCustomData(std::optional<std::string> value);

    /// Adds a breadcrumb, unless the tag or the text is empty.
    void log(std::string_view tag, std::string_view text);
    [[nodiscard]] const std::vector<std::string>& logs() const { return logs_; }

private:
    [[nodiscard]] bool connect(const Options& options);
    void report(const platform::UnhandledError& error);
    void apologiseAndQuit();

    platform::Platform& platform_;
    app_framework::Printer& print_;
    std::optional<BackendConnection> ownBackend_;
    const BackendConnection* backend_ = nullptr;
    std::string className_ = "CrashLog";
    std::string customData_;
    std::vector<std::string> logs_;
    bool hasReported_ = false;
    platform::Handle listener_;
    platform::Lifetime lifetime_;
};

} // namespace fuvo
