#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "app/config/config.h"

namespace fuvo {

/// The deployment settings that a program was started with. Throws one line for the user when there are none to read.
[[nodiscard]] inline Config readSettingsFile(const std::optional<std::string>& path)
{
    if (!path)
        throw std::runtime_error("no backend settings: give --config FILE, or let scripts/run start a local backend");
    LoadedConfig loaded = loadConfig(*path);
    if (!loaded.config)
        throw std::runtime_error(loaded.error);
    return std::move(*loaded.config);
}

} // namespace fuvo
