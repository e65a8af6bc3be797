/*
 * Cuts a command line into words in one pass: the helpers share a view of the rest of the line and
 * shorten it from the front as they consume characters. Nothing looks back.
 */
#include "tools/drive/words.h"

#include <stdexcept>

namespace fuvo {
namespace {

constexpr std::string_view blanks = " \t\r";

// The view must not be empty; callers check that first.
char take(std::string_view& rest)
{
    const char first = rest.front();
    rest.remove_prefix(1);
    return first;
}

std::string takeQuoted(std::string_view& rest, char quote)
{
    std::string text;
    while (!rest.empty()) {
        const char next = take(rest);
        if (next == quote)
            return text;
        // Between double quotes a backslash escapes only a quote or another backslash, so \n stays
        // two characters. Between single quotes it is plain text.
        const bool escapes = quote == '"' && next == '\\' && (rest.starts_with('"') || rest.starts_with('\\'));
        text += escapes ? take(rest) : next;
    }
    throw std::runtime_error("a quote is not closed");
}

std::string takeWord(std::string_view& rest)
{
    std::string word;
    while (!rest.empty() && blanks.find(rest.front()) == blanks.npos) {
        const char next = take(rest);
        // Quoted parts join what touches them: b"c d"e is one word.
        if (next == '"' || next == '\'')
            word += takeQuoted(rest, next);
        else
            word += next == '\\' && !rest.empty() ? take(rest) : next;
    }
    return word;
}

} // namespace

std::vector<std::string> splitWords(std::string_view line)
{
    std::vector<std::string> words;
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
        if (line.empty() || line.starts_with('#'))
            return words;
        words.push_back(takeWord(line));
    }
}

} // namespace fuvo
