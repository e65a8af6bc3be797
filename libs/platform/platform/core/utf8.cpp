/*
 * Case changes and `encode()` go through QString, while the other functions walk the UTF-8 bytes
 * directly. `slice()` and `trimmed()` return views into the caller's text, which must outlive
 * them.
 */
#include "platform/core/utf8.h"

#include <algorithm>

#include <QString>

namespace platform::utf8 {
namespace {

QString decode(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool beginsCharacter(char byte)
{
    // Bytes of the form 10xxxxxx continue a character, so "é", stored as C3 A9, counts once.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t bytesOfFirst(std::size_t characters, std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The count falls only at a character's first byte: skipping 1 in "éa" returns 2. A count
        // beyond the text ends at its size.
        if (beginsCharacter(text[at]) && characters-- == 0)
            return at;
    }
    return text.size();
}

} // namespace

std::string upper(std::string_view text)
{
    return decode(text).toUpper().toStdString();
}

std::string lower(std::string_view text)
{
    return decode(text).toLower().toStdString();
}

std::size_t length(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, beginsCharacter));
}

std::string_view slice(std::string_view text, std::size_t first, std::size_t count)
{
    text.remove_prefix(bytesOfFirst(first, text));
    return text.substr(0, bytesOfFirst(count, text));
}

std::string_view trimmed(std::string_view text, std::string_view blanks)
{
    const auto first = text.find_first_not_of(blanks);
    // Text of nothing but blanks gives an empty view.
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::string encode(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1).toStdString();
}

} // namespace platform::utf8
