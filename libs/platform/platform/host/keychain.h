#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/services/credentials.h"

namespace platform {

/// Secrets in the desktop's keychain, or for the run only where there is none. Calls wait for the keychain's answer
/// and serve Qt's events meanwhile.
class Keychain final : public Credentials {
public:
    /// Entries of different installations stay apart.
    explicit Keychain(std::string installation) : installation_(std::move(installation)) {}

    [[nodiscard]] std::optional<std::string> read(const std::string& key) override;
    void write(const std::string& key, const std::string& secret) override;
    void remove(const std::string& key) override;

private:
    [[nodiscard]] std::string entryName(const std::string& key) const { return installation_ + "/" + key; }

    std::string installation_;
    std::map<std::string, std::optional<std::string>> known_;
};

} // namespace platform
