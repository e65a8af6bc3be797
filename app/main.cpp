/*
 * Takes a run from the command line to an exit code: options, settings, window, app, then the
 * window's loop. A standard exception from these steps is printed and ends the run with a failure
 * code.
 */
#include <cstdlib>
#include <iostream>

#include "app/start_up/running_app.h"
#include "app/start_up/settings_file.h"
#include "platform/host/command_line.h"
#include "platform/host/window_host.h"

int main(int argc, char** argv)
try {
    const auto commandLine = platform::CommandLine::parse({argv + 1, argv + argc});
    if (commandLine.asksForHelp) {
        std::cout << "Usage: fuvo --config FILE [options]\n"
                     "Runs Fuvo food in a window. The mouse is the finger and Escape is the back key.\n\n"
                  << platform::CommandLine::help;
        return EXIT_SUCCESS;
    }
    fuvo::Config settings = fuvo::readSettingsFile(commandLine.configFile);
    platform::WindowHost host{commandLine.host, settings.app.name};
    // Declared after the host, so it is destroyed first; the settings can be moved because the
    // host already has its title.
    const fuvo::RunningApp app{host.platform(), std::move(settings)};
    return host.run();
} catch (const std::exception& error) {
    std::cerr << "fuvo: " << error.what() << '\n';
    return EXIT_FAILURE;
}
