#include "app/data/local_files.h"

#include <nlohmann/json.hpp>

#include "app/data/records/decoders.h"
#include "app/data/records/encoders.h"
#include "app_framework/data/json_files.h"

namespace fuvo {
namespace {

using app_framework::JsonFiles;
using nlohmann::json;

constexpr auto preferencesFile = "user_preferences";
constexpr auto shownPopupsFile = "onboarding";
constexpr auto promoCodesFile = "promo_codes";

json loadOrCreate(JsonFiles& files, const char* fileName, const json& empty)
{
    if (auto stored = files.loadFileAsTable(fileName))
        return std::move(*stored);
    files.saveTableAsFile(empty, fileName);
    return empty;
}

json encode(const StoredPreferences& preferences)
{
    json record{{"address", preferences.address}};
    if (!preferences.default_store_object_id.empty())
        record["default_store_object_id"] = preferences.default_store_object_id;
    return record;
}

} // namespace

StoredPreferences loadPreferences(JsonFiles& files)
{
    StoredPreferences preferences;
    const json record = loadOrCreate(files, preferencesFile, encode(preferences));
    JsonReader{record}.read("address", preferences.address);
    JsonReader{record}.read("default_store_object_id", preferences.default_store_object_id);
    return preferences;
}

void savePreferences(JsonFiles& files, const StoredPreferences& preferences)
{
    files.saveTableAsFile(encode(preferences), preferencesFile);
}

ShownPopups loadShownPopups(JsonFiles& files)
{
    ShownPopups tags;
    const json record = loadOrCreate(files, shownPopupsFile, json::object());
    for (const auto& entry : record.items()) {
        if (entry.value() == true)
            tags.insert(entry.key());
    }
    return tags;
}

void saveShownPopups(JsonFiles& files, const ShownPopups& tags)
{
    json record = json::object();
    for (const std::string& tag : tags)
        record[tag] = true;
    files.saveTableAsFile(record, shownPopupsFile);
}

PromoCodeList loadPromoCodes(JsonFiles& files)
{
    const json list = loadOrCreate(files, promoCodesFile, json::array());
    return JsonReader{list}.as<PromoCodeList>();
}

void savePromoCodes(JsonFiles& files, const PromoCodeList& codes)
{
    files.saveTableAsFile(codes, promoCodesFile);
}

} // namespace fuvo
