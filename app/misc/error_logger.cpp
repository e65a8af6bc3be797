/*
 * Sends the first unhandled error of a run to a backend, together with the breadcrumbs and custom
 * data gathered so far. start chooses a connection and subscribes to the event loop's errors; an
 * error then goes through report to an alert, and the answer to that alert quits the app.
 * Breadcrumbs can be logged before start, since they are only kept in memory until a report.
 */
#include "app/misc/error_logger.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "app/data/records/encoders.h"
#include "app_framework/debug/printer.h"
#include "platform/core/encoding.h"
#include "platform/core/event_loop.h"
#include "platform/display/system_ui.h"
#include "platform/platform.h"
#include "platform/services/system.h"
#include "platform/services/system_info.h"
#include "platform/services/wall_clock.h"

namespace fuvo {
namespace {

std::string dateAndTime(const platform::LocalTime& time)
{
    // The C structure counts months and weekdays from 0 and years from 1900, so month 3 becomes 2
    // and weekday 1 becomes 0, a Sunday.
    const std::tm parts{.tm_sec = time.second,
                        .tm_min = time.minute,
                        .tm_hour = time.hour,
                        .tm_mday = time.day,
                        .tm_mon = time.month - 1,
                        .tm_year = time.year - 1900,
                        .tm_wday = time.weekday - 1};
    char text[128];
    // The length comes from strftime, which answers 0 when the text does not fit, and that gives
    // an empty string.
    return {text, std::strftime(text, sizeof text, "%c", &parts)};
}

} // namespace

ErrorLogger::ErrorLogger(platform::Platform& platform, app_framework::Printer& print)
    : platform_(platform), print_(print)
{
}

void ErrorLogger::start(Options options)
{
    if (platform_.info.environment == platform::Environment::simulator)
        return;
    // Comes before any other change, so a failed start leaves an earlier listener and its class
    // name in place.
    if (!connect(options)) {
        print_("Warrning: error loger is not active, not all keys were provided!");
        return;
    }
    // With a shared connection the name may be empty, and the one already set stays, "CrashLog" at
    // first.
    if (!options.class_name.empty())
        className_ = std::move(options.class_name);
    updateCustomData(std::move(options.custom_data));

    // A second start replaces the listener; otherwise each error would be handled twice.
    stop();
    listener_ = platform_.loop.unhandledErrors.subscribe(lifetime_, [this](const platform::UnhandledError& error) {
        // The flag is set before the report begins, so an error raised while reporting is not
        // reported in turn. A restart does not clear it.
        if (!std::exchange(hasReported_, true))
            report(error);
        return true;
    });
}

void ErrorLogger::stop()
{
    listener_.cancel();
}

void ErrorLogger::updateCustomData(std::optional<std::string> value)
{
    // No value keeps the old data, while an empty string replaces it.
    if (value)
        customData_ = std::move(*value);
}

void ErrorLogger::log(std::string_view tag, std::string_view text)
{
    if (tag.empty() || text.empty())
        return;
    logs_.push_back("time: " + dateAndTime(platform_.clock.localNow()) + " | " + std::string{tag} + " | " +
                    std::string{text});
}

bool ErrorLogger::connect(const Options& options)
{
    // A shared connection takes precedence, and the keys are then not looked at.
    if (options.parse) {
        backend_ = options.parse;
        return true;
    }
    if (options.cloud_address.empty() || options.application_id.empty() || options.rest_api_key.empty() ||
        options.class_name.empty())
        return false;
    // The pointer leads into the member, so the connection lives as long as the logger or until
    // another start replaces it.
    backend_ = &ownBackend_.emplace(
        platform_.http, Config::Backend{options.cloud_address, options.application_id, options.rest_api_key});
    return true;
}

void ErrorLogger::report(const platform::UnhandledError& error)
{
    // The error is encoded to text first, so the record holds it as a string and not as a nested
    // object.
    const nlohmann::json record{
        {"app_version", platform_.info.appVersion},
        {"error", toJsonText({{"errorMessage", error.errorMessage}, {"stackTrace", error.stackTrace}})},
        {"custom_data", customData_},
        {"log", logs_},
        {"appName", "user"},
    };
    // The response is not examined, so a record the backend refuses leads to the same alert as an
    // accepted one.
    backend_->send({"POST", "/classes/" + platform::percentEncode(className_), toJsonText(record)}, lifetime_,
                   [this](const platform::HttpResponse&) { apologiseAndQuit(); });
}

void ErrorLogger::apologiseAndQuit()
{
    platform_.systemUi.showAlert(lifetime_, {.title = "error",
                                             .message = "Wystąpił nieoczekiwany błąd. Upewnij się że masz aktualną "
                                                        "wersję aplikacji i włącz aplikację jeszcze raz",
                                             .buttons = {"ok"},
                                             .onAnswer = [this](int) { platform_.system.quit(); }});
}

} // namespace fuvo
