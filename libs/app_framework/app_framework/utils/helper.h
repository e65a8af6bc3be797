#pragma once

#include <set>

#include "ui_framework/libs/helper.h"

namespace platform {
class Random;
struct Platform;
} // namespace platform

namespace app_framework {

using ui_framework::VersionOrder;

/// Version comparison, text splitting, line heights and short random ids.
class Helper {
public:
    explicit Helper(platform::Platform& platform);

    /// How `a` stands to `b`; nothing when both are empty.
    [[nodiscard]] static std::optional<VersionOrder> compareVersions(std::string_view a, std::string_view b);

    /// Appends the pieces between separators, empty ones included, to `out`. A missing text has no pieces.
    [[nodiscard]] static std::vector<std::string>
    splitString(std::optional<std::string_view> text, std::string_view separator, std::vector<std::string> out = {});

    /// The height of that many lines. A key that was measured before answers with its first height.
    [[nodiscard]] double getTextHeight(double fontSize, std::string_view font, int lines, std::string_view cacheKey);

    /// An id such as "K7PW2XMA-4TD" that this run has not given out before; nothing after 20 collisions.
    [[nodiscard]] std::optional<std::string> guidGenerate(int length = 12);

private:
    ui_framework::Helper measurer_;
    platform::Random& random_;
    std::set<std::string> usedIds_;
};

} // namespace app_framework
