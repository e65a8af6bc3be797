/*
 * Pins down the splitting rules with a table of lines and their expected words, then checks that
 * an open quote throws.
 */
#include <gtest/gtest.h>

#include "tools/drive/words.h"

namespace fuvo {
namespace {

TEST(SplitWords, QuotesAsAShellDoes)
{
    // Raw strings hand the backslashes to splitWords untouched, while \t and \r in the plain ones
    // are real control characters.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"  ", {}},
        {"# a comment", {}},
        {"tap\tKoszyk \r", {"tap", "Koszyk"}},
        {R"(type "Twój adres" 'Złota "44"')", {"type", "Twój adres", "Złota \"44\""}},
        {R"(type a\ b"c d"e '')", {"type", "a bc de", ""}},
        {R"(expect "\"1\" \n" nr#1 # why)", {"expect", R"("1" \n)", "nr#1"}},
    };
    for (const auto& [line, words] : cases)
        EXPECT_EQ(splitWords(line), words) << line;
    EXPECT_THROW(std::ignore = splitWords("tap 'Koszyk"), std::runtime_error);
}

} // namespace
} // namespace fuvo
