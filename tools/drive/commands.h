#pragma once

#include <string>
#include <string_view>

namespace fuvo {

class DrivenApp;

/// Carries out one line of a driving script, and throws when it cannot.
void runCommand(DrivenApp& app, std::string_view line);

/// The commands with their arguments, one a line.
[[nodiscard]] std::string describeCommands();

} // namespace fuvo
