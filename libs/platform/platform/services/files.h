#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Directory { resources, documents, temporary };

/// A file by its relative path in one of the app's directories.
struct FileName {
    std::string name;
    Directory directory = Directory::resources;

    bool operator==(const FileName&) const = default;
};

/// Whole files in the app's three directories. A name that would leave its directory names no file.
class Files {
public:
    virtual ~Files() = default;

    /// Where the file lies on the disk, whether or not it exists.
    [[nodiscard]] virtual std::optional<std::string> path(const FileName& file) const = 0;
    [[nodiscard]] virtual bool exists(const FileName& file) const = 0;
    [[nodiscard]] virtual std::optional<std::string> read(const FileName& file) const = 0;
    [[nodiscard]] virtual std::vector<std::string> list(Directory directory) const = 0;

    /// Writes the whole file, for its owner alone, or leaves the old one and answers false.
    virtual bool write(const FileName& file, std::string_view content) = 0;
    virtual bool remove(const FileName& file) = 0;
};

} // namespace platform
