/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, starting from
 * the defaults. An option with a value consumes the argument after it, and the names of devices
 * and environments are mapped to their enum values. The first argument that does not fit ends the
 * pass with a runtime_error. An option given twice keeps its last value.
 */
#include "platform/host/command_line.h"

#include <stdexcept>

namespace platform {
namespace {

// Names must match exactly, so iPhone with a capital letter is refused.
DeviceKind deviceNamed(const std::string& name)
{
    if (name == "android")
        return DeviceKind::android;
    if (name == "iphone")
        return DeviceKind::iphone;
    if (name == "ipad")
        return DeviceKind::ipad;
    if (name == "tv")
        return DeviceKind::tv;
    throw std::runtime_error("--device takes android, iphone, ipad or tv, not '" + name + "'");
}

Environment environmentNamed(const std::string& name)
{
    if (name == "device")
        return Environment::device;
    if (name == "simulator")
        return Environment::simulator;
    throw std::runtime_error("--environment takes device or simulator, not '" + name + "'");
}

} // namespace

CommandLine CommandLine::parse(std::span<const char* const> arguments)
{
    CommandLine result;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        // Moves next past the value, so an option may call it only once. The value is taken as it
        // stands, even when it begins with dashes; a missing or an empty one throws.
        const auto value = [&]() -> std::string {
            if (next == arguments.end() || **next == '\0')
                throw std::runtime_error(option + " needs a value");
            return *next++;
        };

        if (option == "--help")
            result.asksForHelp = true;
        else if (option == "--config")
            result.configFile = value();
        else if (option == "--data-dir")
            result.host.dataDirectory = value();
        else if (option == "--device")
            result.host.device = deviceNamed(value());
        else if (option == "--environment")
            result.host.environment = environmentNamed(value());
        else
            throw std::runtime_error("unknown option '" + option + "'; see --help");
    }
    return result;
}

} // namespace platform
