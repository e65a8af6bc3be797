#include "app_framework/debug/crash_logger.h"

#include <utility>

#include "app_framework/debug/printer.h"
#include "platform/core/encoding.h"
#include "platform/platform.h"
#include "platform/services/http.h"
#include "platform/services/system_info.h"

namespace app_framework {

using nlohmann::json;

namespace {

/// An error's message may hold broken UTF-8, which must not cost the report.
std::string encode(const json& record)
{
    return record.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

void CrashLogger::start(CrashLoggerOptions options)
{
    if (platform_.info.environment == platform::Environment::simulator || !isComplete(options))
        return;
    print_("Logger started!");
    if (!options.custom_data)
        options.custom_data = std::move(options_.custom_data);
    options_ = std::move(options);

    stop();
    handler_ = platform_.loop.unhandledErrors.subscribe(lifetime_, [this](const platform::UnhandledError& error) {
        if (!std::exchange(wasErrorLogged_, true))
            send(error);
        return true;
    });
}

bool CrashLogger::isComplete(const CrashLoggerOptions& options) const
{
    bool hasAll = true;
    for (const auto& [name, value] :
         {std::pair{"cloud_address", &options.cloud_address}, std::pair{"application_id", &options.application_id},
          std::pair{"rest_api_key", &options.rest_api_key}, std::pair{"class_name", &options.class_name}}) {
        if (!value->empty())
            continue;
        if (std::exchange(hasAll, false))
            print_("Warrning: error loger is not active, not all keys were provided!");
        print_(name);
    }
    return hasAll;
}

void CrashLogger::send(const platform::UnhandledError& error)
{
    const json event{
        {"name", "unhandledError"}, {"errorMessage", error.errorMessage}, {"stackTrace", error.stackTrace}};
    const json record{{"app_version", platform_.info.appVersion},
                      {"error_message", error.errorMessage},
                      {"error", encode(event)},
                      {"custom_data", options_.custom_data.value_or(json::object())}};
    const std::string& server = options_.cloud_address;

    print_("logging error");
    platform_.http.send({.method = "POST",
                         .url = server + (server.ends_with('/') ? "classes/" : "/classes/") +
                                platform::percentEncode(options_.class_name),
                         .headers = {{"X-Parse-Application-Id", options_.application_id},
                                     {"X-Parse-REST-API-Key", options_.rest_api_key},
                                     {"Content-Type", "application/json"}},
                         .body = encode(record)},
                        lifetime_, [this](const platform::HttpResponse& response) {
                            if (!response.isTransportFailure())
                                print_("error logged!");
                        });
}

} // namespace app_framework
