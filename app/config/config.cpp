/*
 * Turns the JSON settings into a Config or into one line of error. loadConfig reads the text and
 * hands it to parseConfig, which fills a default Config through Section and then checks what the
 * app cannot start without. Section passes over missing or mistyped keys in silence, so a required
 * setting has to be checked after the reading.
 */
#include "app/config/config.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/services/system_clock.h"

namespace fuvo {

namespace {

using nlohmann::json;

/// One object of the settings file. A key that is missing or of another type leaves its setting as it is.
class Section {
public:
    // A null object stands for a missing section. The JSON is not owned and must outlive the
    // Section.
    explicit Section(const json* object) : object_(object) {}

    // Lookups chain without checks: if "development" is missing, its "api" is an empty Section
    // too, and reading from that changes nothing.
    Section operator[](const char* key) const { return Section{find(key)}; }

    void read(const char* key, std::string& setting) const
    {
        if (const json* value = find(key); value && value->is_string())
            setting = value->get<std::string>();
    }

    void read(const char* key, bool& setting) const
    {
        if (const json* value = find(key); value && value->is_boolean())
            setting = value->get<bool>();
    }

    // A whole number of milliseconds is expected. For 2500.5 or "2500" the setting keeps its
    // value, which is 5000 for in_progress_wait.
    void read(const char* key, std::chrono::milliseconds& setting) const
    {
        if (const json* value = find(key); value && value->is_number_integer())
            setting = std::chrono::milliseconds{value->get<int>()};
    }

    // Strings are appended to what the setting already holds, and entries of another type are
    // skipped: ["a", 1, "b"] adds "a" and "b".
    void read(const char* key, std::vector<std::string>& setting) const
    {
        const json* list = find(key);
        if (!list || !list->is_array())
            return;
        for (const json& value : *list) {
            if (value.is_string())
                setting.push_back(value.get<std::string>());
        }
    }

private:
    // The check by contains comes first because the const operator[] must not be given a missing
    // key. It is also false for a value that is not an object, so a section given as text counts
    // as missing.
    const json* find(const char* key) const { return object_ && object_->contains(key) ? &(*object_)[key] : nullptr; }

    const json* object_;
};

/// A development build never falls back to the production values: its orders must not reach real stores.
void readEnvironment(const Section& environment, Config& config)
{
    environment["api"].read("host", config.api.host);
    environment["api"].read("applicationId", config.api.applicationId);
    environment["api"].read("restApiKey", config.api.restApiKey);
    environment.read("order_schedule_today_object_id", config.order_schedule_today_object_id);
}

void readServices(const Section& file, Config& config)
{
    file["push"].read("host", config.push.host);
    file["push"].read("applicationId", config.push.applicationId);
    file["push"].read("senderNumber", config.push.senderNumber);
    file["geocoding"].read("host", config.geocoding.host);
    file["geocoding"].read("apiKey", config.geocoding.apiKey);
    file["payment"].read("success_marker", config.payment.success_marker);
    file["payment"].read("error_marker", config.payment.error_marker);
    file["payment"].read("in_progress_marker", config.payment.in_progress_marker);
    file["payment"].read("in_progress_wait_ms", config.payment.in_progress_wait);
    file["payment"].read("success_hosts", config.payment.success_hosts);
}

void readLinks(const Section& file, Config& config)
{
    file["maps"].read("base_url", config.maps.base_url);
    file["maps"].read("place_url", config.maps.place_url);
    file["maps"].read("directions_url", config.maps.directions_url);
    file.read("support_email", config.support_email);
    file.read("support_chat_url", config.support_chat_url);
    file.read("privacy_policy_url", config.privacy_policy_url);
    file.read("app_suggestions_form_url", config.app_suggestions_form_url);
    file.read("feedback_form_url", config.feedback_form_url);
}

Config readConfig(const Section& file)
{
    Config config;
    file.read("debug", config.debug);
    file.read("production", config.production);
    // This needs production to be read already. When it is false, the host comes from
    // development.api.host, while services and links still come from the top level.
    readEnvironment(config.production ? file : file["development"], config);
    readServices(file, config);
    readLinks(file, config);

    // A missing or unknown state gives AppState::fuvo; nothing but the exact text "multi_location"
    // selects the other.
    std::string state;
    file["app"].read("state", state);
    config.app.state = state == "multi_location" ? AppState::multi_location : AppState::fuvo;
    file["app"].read("user_object_id", config.app.user_object_id);
    file.read("androidAppPackageName", config.androidAppPackageName);
    file.read("iOSAppId", config.iOSAppId);
    file.read("city_list_object_id", config.city_list_object_id);
    file.read("store_time_zone", config.store_time_zone);
    file.read("device_account_mail_domain", config.device_account_mail_domain);
    file.read("files_pass_phrase", config.files_pass_phrase);
    file.read("crypt_key", config.crypt_key);
    return config;
}

} // namespace

LoadedConfig parseConfig(std::string_view text)
{
    // With exceptions switched off, malformed text gives a discarded value, which is not an
    // object, so it ends in the same error as a valid list such as [1].
    const json file = json::parse(text, nullptr, false);
    if (!file.is_object())
        return {.error = "the settings are not a JSON object"};

    // The strings are copied out, so the Config does not depend on the parsed JSON, which goes at
    // the end of this function.
    Config config = readConfig(Section{&file});
    // These three default to empty, so a key that is missing, mistyped or blank is caught here
    // alike.
    if (config.api.host.empty() || config.api.applicationId.empty() || config.api.restApiKey.empty()) {
        // The message names the section that was really read, so a development build is pointed to
        // "development.api".
        const std::string section = config.production ? "api" : "development.api";
        return {.error = "no backend settings: \"" + section + "\" needs host, applicationId and restApiKey"};
    }
    // App builds store_clock from this zone, so an unknown name is stopped before that. The
    // default zone passes through the same check when the key is missing.
    if (!platform::SystemClock::knowsZone(config.store_time_zone))
        return {.error = "\"store_time_zone\" names no known time zone: " + config.store_time_zone};
    return {.config = std::move(config)};
}

LoadedConfig loadConfig(const std::string& path)
{
    std::ifstream file{path};
    if (!file)
        return {.error = path + ": the settings file cannot be read"};

    std::ostringstream text;
    // An empty file leaves the text empty, and parseConfig then reports that it is not a JSON
    // object.
    text << file.rdbuf();
    LoadedConfig loaded = parseConfig(text.str());
    // The path is put in front so that the line tells which file is at fault, as in
    // "settings.json: the settings are not a JSON object".
    if (!loaded.config)
        loaded.error = path + ": " + loaded.error;
    return loaded;
}

} // namespace fuvo
