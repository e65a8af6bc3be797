/*
 * Looks into the buffer of std::cin before asking the descriptor with a zero timeout, because
 * bytes already buffered no longer show there.
 */
#include "platform/host/standard_input.h"

#include <iostream>

#include <poll.h>
#include <unistd.h>

namespace platform {

bool isStandardInputReady()
{
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, 0) != 0;
}

} // namespace platform
