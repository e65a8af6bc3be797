/*
 * Turns one line of a driving script into a call on the driven app. A table pairs each usage text
 * with a function, and that text does three jobs: its first word is the command's name, its word
 * count fixes the number of arguments, and the help is built from it. The count is checked before
 * the call, so the functions index their words without checks of their own. Failures are thrown.
 */
#include "tools/drive/commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "app/app.h"
#include "tools/drive/driven_app.h"
#include "tools/drive/words.h"
#include "ui_framework/ui.h"

namespace fuvo {
namespace {

/// A command's name, then its arguments.
using Words = const std::vector<std::string>&;

// The usage needs exactly one word for each argument that `run` reads: "type PLACEHOLDER TEXT" has
// three, so words[1] and words[2] exist.
struct Command {
    std::string_view usage;
    void (*run)(DrivenApp& app, Words words);
};

template <class Number>
Number number(const std::string& word)
{
    // The whole word has to be the number: "12px" stops after 12 and is refused. As an unsigned,
    // "-5" is refused too, and so is a value too large for the type. "inf" and "nan" do parse as
    // doubles, hence the check for a finite value.
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
        throw std::runtime_error("'" + word + "' is not a fitting number");
    return value;
}

platform::Point pointAt(Words words, std::size_t index)
{
    return {number<double>(words[index]), number<double>(words[index + 1])};
}

void printTexts(DrivenApp& app, Words)
{
    for (const std::string& text : app.driver().texts())
        std::cout << text << '\n';
    std::cout.flush();
}

void wait(DrivenApp& app, Words words)
{
    app.driver().wait(platform::Milliseconds{number<unsigned>(words[1])});
}

/// A switch has no text of its own: it stands at the right end of its title's line.
void tapSwitch(DrivenApp& app, Words words)
{
    // In the design's units, which toPx() turns into the screen's pixels. The title is expected
    // before find() is dereferenced, so a missing one throws there.
    constexpr double switchInset = 40;
    const ui_framework::Screen& screen = app.app().ui.screen;
    app.driver().expect(words[1]);
    app.driver().tapAt({screen.contentWidth - screen.toPx(switchInset), app.driver().find(words[1])->center().y});
}

constexpr Command commands[] = {
    {"tap TEXT", [](DrivenApp& app, Words words) { app.driver().tap(words[1]); }},
    {"tap-at X Y", [](DrivenApp& app, Words words) { app.driver().tapAt(pointAt(words, 1)); }},
    {"tap-switch TITLE", tapSwitch},
    {"press TEXT", [](DrivenApp& app, Words words) { app.driver().press(words[1]); }},
    {"release", [](DrivenApp& app, Words) { app.driver().release(); }},
    {"drag X1 Y1 X2 Y2", [](DrivenApp& app, Words words) { app.driver().drag(pointAt(words, 1), pointAt(words, 3)); }},
    {"scroll-to TEXT", [](DrivenApp& app, Words words) { app.driver().scrollTo(words[1]); }},
    {"type PLACEHOLDER TEXT", [](DrivenApp& app, Words words) { app.driver().type(words[1], words[2]); }},
    {"key NAME", [](DrivenApp& app, Words words) { app.driver().key(words[1]); }},
    {"expect TEXT", [](DrivenApp& app, Words words) { app.driver().expect(words[1]); }},
    {"expect-no TEXT", [](DrivenApp& app, Words words) { app.driver().expectNo(words[1]); }},
    {"expect-scene NAME", [](DrivenApp& app, Words words) { app.expectScene(words[1]); }},
    {"wait MS", wait},
    {"suspend", [](DrivenApp& app, Words) { app.driver().suspend(); }},
    {"resume", [](DrivenApp& app, Words) { app.driver().resume(); }},
    {"say TEXT", [](DrivenApp&, Words words) { std::cout << words[1] << std::endl; }},
    {"texts", printTexts},
    {"shot FILE.png", [](DrivenApp& app, Words words) { app.driver().shot(words[1]); }},
};

} // namespace

void runCommand(DrivenApp& app, std::string_view line)
{
    const std::vector<std::string> words = splitWords(line);
    if (words.empty())
        return;
    for (const Command& command : commands) {
        // Names are compared whole, so "tap" never matches "tap-at". "drag 1 2 3" has four words
        // against five in its usage, and throws the usage.
        const std::vector<std::string> expected = splitWords(command.usage);
        if (expected.front() != words.front())
            continue;
        if (expected.size() != words.size())
            throw std::runtime_error("usage: " + std::string{command.usage} + " (put a text with spaces in quotes)");
        // Returning here ends the search, so the throw below is reached when no name has matched.
        return command.run(app, words);
    }
    throw std::runtime_error("unknown command; see --help");
}

std::string describeCommands()
{
    std::string lines;
    for (const Command& command : commands)
        lines.append("  ").append(command.usage).append("\n");
    return lines;
}

} // namespace fuvo
