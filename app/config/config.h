#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace fuvo {

/// The version of this build.
inline constexpr std::string_view buildVersion = "2.4.8";

enum class AppState {
    fuvo,
    multi_location, ///< The app of one chain.
};

/// What differs between builds and deployments. docs/settings.md describes the file that it is read from.
struct Config {
    struct Application {
        struct Home {
            platform::Color background_color = platform::Color::fromBytes(250, 250, 250);
        };
        struct Features {
            bool reward = true;
        };

        std::string name = "Fuvo food";
        std::string logo_filename = "app_custom/images/logo.png";
        std::string logo_splash_filename = "app_custom/images/logo_splash.png";
        std::string background_filename = "app/images/bg.png";
        std::string landing_scene = "home";
        Home home;
        AppState state = AppState::fuvo;
        std::string user_object_id; ///< When not empty, only this owner's stores and orders are shown.
        Features features;
    };
    struct Backend {
        std::string host;
        std::string applicationId;
        std::string restApiKey;
    };
    struct Push {
        std::string host;
        std::string applicationId;
        std::string senderNumber;
    };
    struct Geocoding {
        std::string host;
        std::string apiKey;
    };
    struct Payment {
        std::string success_marker = "/fuvo_success";
        std::string error_marker = "/fuvo_error";
        std::string in_progress_marker = "Realize";
        std::chrono::milliseconds in_progress_wait{5000};
        std::vector<std::string> success_hosts;
    };
    struct Maps {
        std::string base_url;
        std::string place_url;
        std::string directions_url;
    };

    bool debug = false;
    bool production = true;
    std::string deployment = "pl";
    std::string androidAppPackageName;
    std::string iOSAppId;
    std::string appVersion; ///< As the system reports it; start-up fills it in.
    Application app;
    Backend api; ///< Of the environment that `production` chooses, like the next.
    std::string order_schedule_today_object_id;
    std::string city_list_object_id;
    /// The stores' clocks, by which their hours are kept and the times of orders are shown, whatever the phone's zone.
    std::string store_time_zone = "Europe/Warsaw";
    Push push;
    Geocoding geocoding;
    Payment payment;
    Maps maps;
    std::string help_url;
    std::string support_email;
    std::string support_chat_url;
    std::string privacy_policy_url;
    std::string app_suggestions_form_url;
    std::string feedback_form_url;
    std::string registration_source = "fuvo";
    std::string device_account_mail_domain;
    std::string files_pass_phrase;
    std::string crypt_key;
};

/// The settings, or one line that says why the app cannot start with them.
struct LoadedConfig {
    std::optional<Config> config;
    std::string error;
};

/// Only the backend's address and keys are required; any other key that is missing keeps its default.
[[nodiscard]] LoadedConfig parseConfig(std::string_view json);
[[nodiscard]] LoadedConfig loadConfig(const std::string& path);

} // namespace fuvo
