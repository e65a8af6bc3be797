/*
 * Copies the app's remote settings from JSON into a RemoteConfig. The nested groups have static
 * decode overloads, which argument-dependent lookup finds when JsonReader::read is instantiated
 * for their types. A top-level field that is absent leaves its member alone, so what the config
 * held before the call stays in force there.
 */
#include "app/data/records/decoders.h"
#include "app/data/records/remote_config.h"

namespace fuvo {

// Without "force", for example, version.force keeps its earlier value and the result is still
// true, so the caller's starting values decide what a partial record means.
static bool decode(JsonReader json, MinimumAppVersion& version)
{
    json.read("ios", version.ios);
    json.read("android", version.android);
    json.read("force", version.force);
    json.read("description", version.description);
    return json.isRecord();
}

static bool decode(JsonReader json, RemoteFeatures& features)
{
    json.read("zero_waste", features.zero_waste);
    json.read("sections", features.sections);
    json.read("thank_you_page", features.thank_you_page);
    return json.isRecord();
}

static bool decode(JsonReader json, SectionsConfig& config)
{
    json.read("special", config.special);
    json.read("vek", config.vek);
    json.read("breakfast", config.breakfast);
    json.read("cake", config.cake);
    json.read("catering", config.catering);
    json.read("delicatese", config.delicatese);
    json.read("foodtruck", config.foodtruck);
    json.read("special_label", config.special_label);
    json.read("vek_label", config.vek_label);
    return json.isRecord();
}

bool decode(JsonReader json, RemoteConfig& config)
{
    json.read("maintenance", config.maintenance);
    json.read("maintenance_info", config.maintenance_info);
    json.read("app_version_user", config.app_version_user);
    json.read("features", config.features);
    json.read("privacy_policy_url", config.privacy_policy_url);
    json.read("terms_and_conditions_url", config.terms_and_conditions_url);
    json.read("sections", config.sections);
    return json.isRecord();
}

} // namespace fuvo
