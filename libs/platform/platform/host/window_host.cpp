/*
 * Runs the phone in a Qt window. The constructor starts Qt before it builds the state, whose event
 * loop depends on it. Then run shows the window, announces the start, serves events until stop is
 * called and announces the exit. Quitting and unhandled errors both go through stop, which records
 * the status that run returns.
 */
#include "platform/host/window_host.h"

#include <cstdlib>
#include <iostream>

#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QUrl>

#include "platform/core/qt_application.h"
#include "platform/host/desktop_phone.h"
#include "platform/host/phone_window.h"
#include "platform/host/real_time.h"

namespace platform {
namespace {

bool openOnDesktop(const std::string& url)
{
    return QDesktopServices::openUrl(QUrl{QString::fromStdString(url)});
}

} // namespace

struct WindowHost::State {
    explicit State(const HostOptions& options)
        : phone(options, {.openUrl = openOnDesktop, .quit = [this] { stop(EXIT_SUCCESS); }})
    {
        phone.loop.fatalErrors.subscribe(lifetime, [this](const UnhandledError& error) {
            std::cerr << "Unhandled error: " << error.errorMessage << '\n' << error.stackTrace << '\n';
            stop(EXIT_FAILURE);
        });
    }

    void stop(int status)
    {
        // The higher status wins, so a quit with 0 after a failure with 1 still leaves 1.
        exitStatus = std::max(status, exitStatus.value_or(status));
        running.quit();
    }

    QString title;
    QEventLoop running;
    std::optional<int> exitStatus;
    // Declared after running and exitStatus, which its quit callback uses through stop, so that
    // they outlive it.
    DesktopPhone phone;
    Lifetime lifetime;
};

WindowHost::WindowHost(const HostOptions& options, const std::string& title)
{
    startQt(Display::desktop);
    // Closing the window must not end Qt by itself, as run still has to announce the exit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    state_ = std::make_unique<State>(options);
    state_->title = QString::fromStdString(title);
}

WindowHost::~WindowHost() = default;

Platform& WindowHost::platform()
{
    return state_->phone.platform;
}

int WindowHost::run()
{
    DesktopPhone& phone = state_->phone;
    RealTime time{phone.loop};
    PhoneWindow window{phone, time};
    window.setTitle(state_->title);
    window.show();

    time.enter([&] { phone.announce(ApplicationEvent::start); });
    // The app may already have quit while starting. Quitting an event loop that is not running has
    // no effect, so exec would then go on regardless.
    if (!state_->exitStatus)
        state_->running.exec();
    time.enter([&] { phone.announce(ApplicationEvent::exit); });
    return state_->exitStatus.value_or(EXIT_SUCCESS);
}

} // namespace platform
