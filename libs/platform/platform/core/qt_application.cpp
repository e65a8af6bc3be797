#include "platform/core/qt_application.h"

#include <stdexcept>

#include <QGuiApplication>

namespace platform {
namespace {

bool hasDesktop()
{
#ifdef Q_OS_LINUX
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

void startQt(Display display)
{
    if (QCoreApplication::instance())
        return;
    if (display == Display::offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (!hasDesktop())
        throw std::runtime_error("there is no display to open a window on; fuvo-drive runs the app without one");

    // The window is painted without OpenGL, whose drivers are slow to load and large.
    qputenv("QT_XCB_GL_INTEGRATION", "none");

    // Qt keeps the arguments, and must not be torn down among the statics, so all three stay until the process ends.
    static char name[] = "fuvo";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    new QGuiApplication{count, arguments};
    QCoreApplication::setApplicationName(name);
}

} // namespace platform

/// The system's font library keeps its configuration behind offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
