/*
 * Formats times and prices for display and reduces free text to a code name. Times are converted
 * by the given clock, so its local date decides what counts as today, both for the wording of
 * timestampToString and for isTodayOrFuture.
 */
#include "app/misc/helper.h"

#include "app/misc/text_forms.h"
#include "app_framework/debug/printer.h"

namespace fuvo {

TempHelper::TempHelper(const platform::WallClock& clock, platform::Environment environment,
                       app_framework::Printer& print)
    : clock_(clock), environment_(environment), print_(print)
{
}

std::string TempHelper::timestampToString(Timestamp time, bool dateOnly) const
{
    const platform::LocalTime local = clock_.toLocal(time);
    const std::string date =
        isToday(time) ? "Dzisiaj"
                      : std::to_string(local.day) + "-" + twoDigits(local.month) + "-" + std::to_string(local.year);
    return dateOnly ? date : date + " | " + clockText({local.hour, local.minute});
}

bool TempHelper::isToday(Timestamp time) const
{
    // Calendar dates are compared, not a span of hours: at 0:01, a time of 23:59 is two minutes
    // old and yet not today.
    const platform::LocalTime then = clock_.toLocal(time);
    const platform::LocalTime now = clock_.localNow();
    return then.year == now.year && then.month == now.month && then.day == now.day;
}

bool TempHelper::isTodayOrFuture(Timestamp time) const
{
    // The second test lets in what has already passed today: at 18:00, 9:00 of the same day still
    // counts.
    return time > clock_.now() || isToday(time);
}

std::string TempHelper::priceDisplayName(double amount, std::string_view currency)
{
    return currency == "pound" ? "£" + numberText(amount) : numberText(amount) + " zł";
}

std::optional<std::string> TempHelper::toCodename(std::optional<std::string_view> text) const
{
    if (!text) {
        print_("Warrning: no string provided");
        return std::nullopt;
    }
    constexpr std::string_view separators = " ./-@'";
    const bool keepsCase = environment_ == platform::Environment::browser;
    std::string name = keepsCase ? withoutPolishMarks(std::string{*text}) : foldPolishLetters(*text);
    // Separators are dropped and not replaced, so "a-b" and "a b" both become "ab".
    std::erase_if(name, [&](char character) { return separators.find(character) != std::string_view::npos; });
    return name;
}

} // namespace fuvo
