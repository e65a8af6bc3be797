#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/system_info.h"
#include "platform/services/wall_clock.h"

namespace app_framework {
class Printer;
}

namespace fuvo {

/// Dates and prices as the customer reads them. Dates are told by the clock that it is given: the stores' own.
class TempHelper {
public:
    TempHelper(const platform::WallClock& clock, platform::Environment environment, app_framework::Printer& print);

    /// "Dzisiaj | 9:05" or "5-03-2024 | 18:30"; the part before the bar for `dateOnly`.
    [[nodiscard]] std::string timestampToString(platform::Timestamp time, bool dateOnly = false) const;
    [[nodiscard]] bool isToday(platform::Timestamp time) const;
    [[nodiscard]] bool isTodayOrFuture(platform::Timestamp time) const;

    /// "£12.5" for the currency "pound", else "12.5 zł". The amount is never rounded to pennies.
    [[nodiscard]] static std::string priceDisplayName(double amount, std::string_view currency);

    /// The text in small ASCII letters, without blanks and separators; nothing, with a warning, for no text.
    [[nodiscard]] std::optional<std::string> toCodename(std::optional<std::string_view> text) const;

private:
    const platform::WallClock& clock_;
    platform::Environment environment_;
    app_framework::Printer& print_;
};

} // namespace fuvo
