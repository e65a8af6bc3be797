#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {
class Files;
}

namespace app_framework {

/// Small records kept on the device as JSON files. Scrambling keeps a file from being plain text; it is no encryption.
class JsonFiles {
public:
    /// `passPhrase` serves every call that gives none.
    JsonFiles(platform::Files& files, std::string passPhrase);

    /// Writes the whole file to the documents directory, or leaves the old one and answers false.
    bool saveTableAsFile(const nlohmann::json& record, const std::string& fileName, bool scramble = false,
                         const std::optional<std::string>& passPhrase = {});

    /// Nothing for a file that is missing or does not decode. A file shipped with the app wins over one that it wrote.
    [[nodiscard]] std::optional<nlohmann::json>
    loadFileAsTable(const std::string& fileName, bool scrambled = false,
                    const std::optional<std::string>& passPhrase = {}) const;

    void deleteTempFiles();

private:
    platform::Files& files_;
    std::string passPhrase_;
};

} // namespace app_framework
