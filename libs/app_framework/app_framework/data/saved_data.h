#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace app_framework {

class JsonFiles;

/// One record of user data that is kept in a plain JSON file. The framework makes none: an app that wants one does.
class SavedData {
public:
    static constexpr auto defaultFileName = "user_data";

    explicit SavedData(JsonFiles& files) : files_(files) {}

    nlohmann::json data = nlohmann::json::object();

    /// Replaces the values of the defaults' keys.
    void setDefault(const nlohmann::json& defaults);
    /// False when the file could not be written.
    bool save(const std::string& fileName = defaultFileName);
    /// Lays the file over `data`. Its records are merged key by key, one level deep; a missing file changes nothing.
    void load(const std::string& fileName = defaultFileName);

private:
    JsonFiles& files_;
};

} // namespace app_framework
