/*
 * Makes a uniquely named directory under the system's temporary path and deletes it when the
 * object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

/// A new, empty directory that is removed with everything in it.
class ScratchDirectory {
public:
    ScratchDirectory() : path_((std::filesystem::temp_directory_path() / "fuvo-test-XXXXXX").string())
    {
        // mkdtemp overwrites the six X's in place, so path_ holds the real name from here on.
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("cannot make " + path_);
    }

    ~ScratchDirectory()
    {
        // Takes the error that would otherwise throw from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace platform
