#include "app_framework/data/saved_data.h"

#include "app_framework/data/json_files.h"

namespace app_framework {

void SavedData::setDefault(const nlohmann::json& defaults)
{
    data.update(defaults);
}

bool SavedData::save(const std::string& fileName)
{
    return files_.saveTableAsFile(data, fileName);
}

void SavedData::load(const std::string& fileName)
{
    const auto stored = files_.loadFileAsTable(fileName);
    if (!stored || !stored->is_object())
        return;
    for (const auto& [key, value] : stored->items()) {
        if (value.is_object() && data[key].is_object())
            data[key].update(value);
        else
            data[key] = value;
    }
}

} // namespace app_framework
