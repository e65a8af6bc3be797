#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {
class Stage;
}

namespace ui_framework {

/// Degrees.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};

enum class AspectRatio { coverScreen, sixteenToNine, fourToThree, nineToSixteen };

struct RatioOptions {
    AspectRatio ratio = AspectRatio::coverScreen;
    std::optional<double> width;
    std::optional<double> height;
    bool perfect = false; ///< Leaves odd sizes odd.
};

enum class VersionOrder { isLower, isEqual, isHigher };
enum class CryptMode { scramble, unscramble };

/// Geometry and text measuring. What needs no screen is static, so that rules can call it without a toolkit.
class Helper {
public:
    explicit Helper(platform::Stage& stage) : stage_(stage) {}

    /// The great-circle distance in kilometres, to one decimal.
    [[nodiscard]] static double distance(GeoPoint a, GeoPoint b);

    /// The same for any records with `latitude` and `longitude`.
    template <class A, class B>
    [[nodiscard]] static double distance(const A& a, const B& b)
    {
        return distance(GeoPoint{a.latitude, a.longitude}, GeoPoint{b.latitude, b.longitude});
    }

    /// The height of a text wrapped at `width`. A key that was measured before answers without measuring.
    [[nodiscard]] double getTextHeight(std::string_view text, double fontSize, std::string_view font, double width,
                                       std::optional<std::string_view> key = {});
    [[nodiscard]] double getRowsHeight(double fontSize, std::string_view font, int rows, std::string_view key);

    /// Completes a size to a ratio, or scales it to cover the screen.
    [[nodiscard]] platform::Size ratio(const RatioOptions& options) const;

    /// How `a` stands to `b`. A missing or non-numeric piece counts as 0.
    [[nodiscard]] static VersionOrder compareVersions(std::string_view a, std::string_view b);

    /// Appends the pieces between separators, empty ones included, to `pieces`.
    [[nodiscard]] static std::vector<std::string> splitString(std::string_view text, std::string_view separator,
                                                              std::vector<std::string> pieces = {});

    /// Shifts every byte by an amount taken from the key. It hides text from a glance and is no encryption.
    [[nodiscard]] std::string crypt(std::string_view text, std::optional<std::string_view> key, CryptMode mode) const;
    [[nodiscard]] static std::string cryptWithKey(std::string_view text, std::string_view key, CryptMode mode);

    /// The key that `crypt` uses when it is given none.
    std::string cryptKey;

private:
    platform::Stage& stage_;
    std::map<std::string, double, std::less<>> heights_;
};

} // namespace ui_framework
