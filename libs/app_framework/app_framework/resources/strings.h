#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app_framework {

using StringList = std::vector<std::string>;
using StringTable = std::map<std::string, std::variant<std::string, StringList>, std::less<>>;

/// The user's texts by key. A key that the active language lacks falls back to the default language.
class Strings {
public:
    void setDefaultLanguage(const std::string& code, StringTable texts);
    /// Adds to a language, replacing entries of the same key.
    void addLanguage(const std::string& code, const StringTable& texts);
    /// Lays the default language and then this one over the active texts, which are never emptied.
    void setLanguage(const std::string& code);
    [[nodiscard]] std::vector<std::string> getLanguages() const;

    /// The text of a key; empty when no language has one.
    [[nodiscard]] std::string getKey(std::string_view key) const;
    /// For callers with a fallback of their own.
    [[nodiscard]] std::optional<std::string> findKey(std::string_view key) const;
    [[nodiscard]] StringList getList(std::string_view key) const;

private:
    std::map<std::string, StringTable> languages_;
    std::optional<std::string> defaultLanguage_;
    StringTable active_;
};

} // namespace app_framework
