#pragma once

namespace platform {

enum class Display { desktop, offscreen };

/// Makes the process's one QGuiApplication unless it exists. Throws when a desktop is wanted and there is none.
void startQt(Display display);

} // namespace platform
