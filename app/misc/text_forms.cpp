/*
 * Builds short display texts and folds Polish letters to plain ones, with `replaceAll` doing the
 * substitutions.
 */
#include "app/misc/text_forms.h"

#include <utility>

#include "platform/core/utf8.h"

namespace fuvo {

std::string clockText(TimeOfDay time)
{
    return std::to_string(time.hour) + ":" + twoDigits(time.min);
}

std::string streetAndNumber(const std::string& street, const std::string& number)
{
    return number.empty() ? street : street + ' ' + number;
}

std::string foldPolishLetters(std::string_view text)
{
    // Lowering has to come first, as the table of letters holds small ones only.
    return withoutPolishMarks(platform::utf8::lower(text));
}

std::string withoutPolishMarks(std::string text)
{
    constexpr std::pair<std::string_view, std::string_view> letters[] = {
        {"ą", "a"}, {"ć", "c"}, {"ę", "e"}, {"ł", "l"}, {"ń", "n"}, {"ó", "o"}, {"ś", "s"}, {"ź", "z"}, {"ż", "z"},
    };
    for (const auto& [marked, plain] : letters)
        text = replaceAll(std::move(text), marked, plain);
    return text;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    // An empty text is found at every position, so the loop below would never end.
    if (from.empty())
        return text;
    // Goes on behind the inserted text, so a `to` that contains `from` is not replaced again: "a"
    // to "aa" turns "aba" into "aabaa".
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string twoDigits(int value)
{
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace fuvo
