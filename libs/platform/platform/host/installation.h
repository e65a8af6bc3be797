#pragma once

#include <string>

#include "platform/host/host_options.h"
#include "platform/services/disk_files.h"

namespace platform {

/// One copy of the app on this machine: its folders and the device that it believes to be on.
struct Installation {
    DiskFiles::Roots roots;
    SystemInfo info;
    std::string webProgram;

    /// Makes the data directory and a device id at the first launch, and throws when it cannot. The id lies beside the
    /// app's own files, so that it outlasts their removal as a phone's id outlasts a reinstall.
    [[nodiscard]] static Installation open(const HostOptions& options);
};

} // namespace platform
