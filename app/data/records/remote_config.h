#pragma once

#include <optional>
#include <string>

namespace fuvo {

/// The oldest versions of the app that the backend accepts, as dotted texts; empty where it names none.
struct MinimumAppVersion {
    std::string ios;
    std::string android;
    bool force = false;
    std::string description;
};

struct RemoteFeatures {
    bool zero_waste = false;
    bool sections = false;
    bool thank_you_page = false;
};

/// Which tiles of the section screen are on, and the labels of the two that change with the season.
struct SectionsConfig {
    bool special = false;
    bool vek = false;
    bool breakfast = false;
    bool cake = false;
    bool catering = false;
    bool delicatese = false;
    bool foodtruck = false;
    std::optional<std::string> special_label;
    std::optional<std::string> vek_label;

    bool operator==(const SectionsConfig&) const = default;
};

/// The backend's configuration, read at every start.
struct RemoteConfig {
    bool maintenance = false;
    std::string maintenance_info;
    std::optional<MinimumAppVersion> app_version_user;
    RemoteFeatures features;
    std::optional<std::string> privacy_policy_url;
    std::optional<std::string> terms_and_conditions_url;
    std::optional<SectionsConfig> sections;
};

} // namespace fuvo
