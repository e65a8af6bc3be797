#pragma once

#include <string>

#include "platform/services/files.h"

namespace platform {

/// The app's files on the disk. The two writable directories are made when first written to; resources are read-only.
class DiskFiles : public Files {
public:
    struct Roots {
        std::string resources;
        std::string documents;
        std::string temporary;
    };

    explicit DiskFiles(Roots roots);

    [[nodiscard]] std::optional<std::string> path(const FileName& file) const override;
    [[nodiscard]] bool exists(const FileName& file) const override;
    [[nodiscard]] std::optional<std::string> read(const FileName& file) const override;
    [[nodiscard]] std::vector<std::string> list(Directory directory) const override;
    bool write(const FileName& file, std::string_view content) override;
    bool remove(const FileName& file) override;

private:
    [[nodiscard]] const std::string& root(Directory directory) const;

    Roots roots_;
};

} // namespace platform
