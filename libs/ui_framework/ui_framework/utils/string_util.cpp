/*
 * Converts case either through the platform's UTF-8 functions or byte by byte, as the plugin
 * setting says at the time of the call. It also shortens a drawn text by a binary search over its
 * length in characters, setting each candidate on the text object and measuring the width.
 */
#include "ui_framework/utils/string_util.h"

#include <algorithm>

#include "platform/core/utf8.h"
#include "platform/display/text.h"
#include "ui_framework/config.h"

namespace ui_framework {
namespace {

namespace utf8 = platform::utf8;

// The first round tries the whole text and the other twelve halve the range, which pins down the
// length for up to 4096 characters. A longer text may end up shorter than necessary.
constexpr int mostTrimRounds = 13;

// Bytes of multi-byte UTF-8 characters lie outside the range a to z and pass through unchanged.
char upperAscii(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char lowerAscii(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string convertBytes(std::string_view text, char (*convert)(char))
{
    std::string result{text};
    std::ranges::transform(result, result.begin(), convert);
    return result;
}

/// Whether the character at a position counted from 1 would look odd before a suffix.
bool isCutCharacter(std::string_view text, std::size_t position)
{
    const std::string_view character = position > 0 ? utf8::slice(text, position - 1, 1) : "";
    return character == " " || character == "," || character == ".";
}

} // namespace

std::string StringUtil::upper(std::string_view text) const
{
    return config_.plugins.utf8 ? utf8::upper(text) : convertBytes(text, upperAscii);
}

std::string StringUtil::lower(std::string_view text) const
{
    return config_.plugins.utf8 ? utf8::lower(text) : convertBytes(text, lowerAscii);
}

std::string StringUtil::upperFirst(std::string_view text)
{
    std::string result{text};
    if (!result.empty())
        result.front() = upperAscii(result.front());
    return result;
}

void StringUtil::trim(platform::Text& text, double maxWidth, std::string_view suffix)
{
    if (maxWidth <= 0 || text.width() < maxWidth)
        return;

    // A copy is needed because show overwrites the text that is being measured.
    const std::string full = text.text();
    const auto show = [&](std::size_t length) {
        text.setText(std::string{utf8::slice(full, 0, length)}.append(suffix));
    };

    // The length sought lies from fitting up to, but not including, tooLong once the whole text
    // has proved too wide. With 10 characters of which 6 fit, the rounds try 10, 5, 7 and 6.
    // Length 0 is never measured, so a suffix wider than maxWidth is still shown.
    std::size_t fitting = 0;
    std::size_t tooLong = utf8::length(full);
    std::size_t length = tooLong;
    for (int round = 0; round < mostTrimRounds; ++round) {
        show(length);
        (text.width() > maxWidth ? tooLong : fitting) = length;
        if (tooLong - fitting <= 1)
            break;
        length = fitting + (tooLong - fitting) / 2;
    }

    // Drops one or two characters: "Hello, " loses its space and comma and becomes "Hello".
    // Position 0 never counts as a cut character, so fitting cannot fall below zero.
    if (isCutCharacter(full, fitting))
        fitting -= isCutCharacter(full, fitting - 1) ? 2 : 1;
    // The last round may have left a length on display that was too wide.
    show(fitting);
}

} // namespace ui_framework
