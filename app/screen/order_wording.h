#pragma once

#include <string>
#include <string_view>

#include "app/data/records/order.h"
#include "app/misc/collaborators.h"
#include "ui_framework/css/colors.h"

namespace fuvo {

class TempHelper;

/// The entry of the palette that stands for an order's state: `ui.colors.*tone`.
using Tone = platform::Color ui_framework::Colors::*;

/// The string table and the calendar, from which the order screens' rules make their texts.
struct OrderWording {
    const app_framework::Strings& strings;
    const TempHelper& helper;

    [[nodiscard]] std::string text(std::string_view key) const;
    [[nodiscard]] std::string date(Timestamp time) const;
    [[nodiscard]] std::string dateAndTime(Timestamp time) const;

    /// "Kod odbioru: 1234".
    [[nodiscard]] std::string collectCode(const Order& order) const;
};

inline constexpr auto refundedText = "anulowane | płatność zwrócona";

/// Records hold the epoch for a time that nobody has set.
[[nodiscard]] constexpr bool isKnown(Timestamp time)
{
    return time > Timestamp{};
}

/// Whether an order to a table or a room says which.
[[nodiscard]] bool hasPlaceNumber(const Order& order);

} // namespace fuvo
