/*
 * Reads commands from standard input, one a line, and works the app with them until the input ends
 * or a line fails. Between lines the app's loop keeps turning, so time passes for the app while
 * the input is silent. A failure stops the run at once with its line number, the line, the problem
 * and the texts then visible, and the exit code tells a calling script which way it ended.
 */
#include <cstdlib>
#include <iostream>

#include "app/start_up/settings_file.h"
#include "platform/host/command_line.h"
#include "platform/host/standard_input.h"
#include "tools/drive/commands.h"
#include "tools/drive/driven_app.h"
#include "tools/drive/words.h"

namespace {

using namespace std::chrono_literals;

/// The app goes on living while a person thinks of the next command.
bool readLine(platform::Driver& driver, std::string& line)
{
    // std::getline blocks, and the app would stand still with it, so it is called only once input
    // is ready. The end of the input makes it return false, which ends the loop in drive().
    while (!platform::isStandardInputReady())
        driver.wait(20ms);
    return static_cast<bool>(std::getline(std::cin, line));
}

void reportFailure(int lineNumber, const std::string& line, std::string_view problem, const platform::Driver& driver)
{
    std::cerr << "line " << lineNumber << ": " << line << '\n' << problem << '\n';
    constexpr std::string_view heading = "visible texts:";
    if (problem.find(heading) != problem.npos)
        return; // The driver's own failures list them already.
    std::cerr << heading << '\n';
    for (const std::string& text : driver.texts())
        std::cerr << "  \"" << text << "\"\n";
}

int drive(const platform::CommandLine& commandLine)
{
    fuvo::Config settings = fuvo::readSettingsFile(commandLine.configFile);
    platform::HeadlessHost host{commandLine.host};

    // On a device the app's crash reporter takes these, and the driver would show only its alert.
    const platform::Lifetime lifetime;
    host.platform().loop.unhandledErrors.subscribe(lifetime, [](const platform::UnhandledError& error) {
        std::cerr << "Unhandled error: " << error.errorMessage << '\n';
        return false;
    });

    // Built after the subscription, so errors during the start are printed too. It keeps a
    // reference to the host, which must therefore be declared first and outlive it.
    fuvo::DrivenApp app{host, std::move(settings)};
    std::size_t urlsShown = 0;
    std::string line;
    for (int lineNumber = 1; readLine(app.driver(), line); ++lineNumber) {
        try {
            // Blank lines and comments split into no words, so they may still follow the command
            // that made the app quit.
            if (host.hasQuit() && !fuvo::splitWords(line).empty())
                throw std::runtime_error("the app has quit");
            fuvo::runCommand(app, line);
            app.driver().wait(0ms);
        } catch (const std::exception& error) {
            reportFailure(lineNumber, line, error.what(), app.driver());
            return EXIT_FAILURE;
        }
        // The count lives across lines, so each address is printed once: with 2 shown and 3
        // opened, only index 2 is printed. std::endl flushes, so a program reading through a pipe
        // needn't wait for the exit.
        for (; urlsShown < host.openedUrls().size(); ++urlsShown)
            std::cout << "opened " << host.openedUrls()[urlsShown] << std::endl;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
try {
    // Must come before the first input or output to have a sure effect.
    std::ios::sync_with_stdio(false); // Gives the input a buffer that can be looked into.
    const auto commandLine = platform::CommandLine::parse({argv + 1, argv + argc});
    if (!commandLine.asksForHelp)
        return drive(commandLine);

    std::cout << "Usage: fuvo-drive --config FILE [options] < COMMANDS\n"
                 "Runs Fuvo food with no display and works it by commands, one a line, quoted as in a shell.\n\n"
              << platform::CommandLine::help << "\nCommands:\n"
              << fuvo::describeCommands()
              << "\nTEXT matches visible text, ignoring case. X and Y are pixels of the screen, as in a shot.\n"
                 "press keeps a finger on TEXT until release; suspend meanwhile cancels that touch, as a call does.\n"
                 "While a finger is down, another touch is refused: release it first.\n";
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "fuvo-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
