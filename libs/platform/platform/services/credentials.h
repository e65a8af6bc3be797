#pragma once

#include <optional>
#include <string>

namespace platform {

/// The system's protected storage for secrets. Where there is none they are kept for the run only, never in a file.
class Credentials {
public:
    virtual ~Credentials() = default;

    [[nodiscard]] virtual std::optional<std::string> read(const std::string& key) = 0;
    virtual void write(const std::string& key, const std::string& secret) = 0;
    virtual void remove(const std::string& key) = 0;
};

} // namespace platform
