#pragma once

#include <string>
#include <string_view>

namespace platform {
class Text;
}

namespace ui_framework {

class Config;

/// Case conversion, which covers letters outside ASCII when the `utf8` plugin is on, and shortening of drawn texts.
class StringUtil {
public:
    explicit StringUtil(const Config& config) : config_(config) {}

    [[nodiscard]] std::string upper(std::string_view text) const;
    [[nodiscard]] std::string lower(std::string_view text) const;

    /// Changes the first byte only, so a leading letter with a mark stays as it is.
    [[nodiscard]] static std::string upperFirst(std::string_view text);

    /// Shortens a drawn text until it fits `maxWidth` with the suffix.
    static void trim(platform::Text& text, double maxWidth, std::string_view suffix = "...");

private:
    const Config& config_;
};

} // namespace ui_framework
