#include "live_app.h"

#include <QEventLoop>
#include <QMouseEvent>

#include "app/start_up/settings_file.h"
#include "timed_application.h"

namespace bench {

using namespace platform;
using namespace std::chrono_literals;

namespace {

constexpr QSize phoneSize{1080, 2340};
constexpr QSize sizeOnMonitor{458, 993};
constexpr Milliseconds hurriedStep = 17ms;

Platform withHttp(const Platform& real, Http& http)
{
    return {real.info,   real.loop,  real.stage, real.systemUi,    real.system, real.clock,
            real.random, real.files, http,       real.credentials, real.push};
}

void serveEvents(Milliseconds time)
{
    QEventLoop serving;
    QTimer::singleShot(time, Qt::PreciseTimer, &serving, &QEventLoop::quit);
    serving.exec();
}

} // namespace

std::string settingsFile()
{
    return qEnvironmentVariable("FUVO_BACKEND_DIR", "build/backend").toStdString() + "/config.json";
}

LiveApp::LiveApp(Window window)
    : desktop_({.dataDirectory = data_.path()}, {}, &credentials_),
      platform_(withHttp(desktop_.platform, http_)),
      driver_(desktop_.surface, [this](Milliseconds time) { pass(time); })
{
    desktop_.loop.unhandledErrors.subscribe(lifetime_, [this](const UnhandledError& error) {
        error_ = error.errorMessage;
        return true;
    });
    running_.emplace(platform_, fuvo::readSettingsFile(settingsFile()));
    driver_.setInputFreeCheck([this] { return running_->isInputFree(); });
    window_.resize(window == Window::phone ? phoneSize : sizeOnMonitor);
    window_.show();
    desktop_.announce(ApplicationEvent::start);
}

LiveApp::~LiveApp()
{
    desktop_.announce(ApplicationEvent::exit);
}

void LiveApp::expectScene(std::string_view name)
{
    driver_.waitUntil("the scene " + std::string{name}, [&] {
        return running_->currentScene() == name && running_->isInputFree() && !desktop_.http.hasRequestsInFlight();
    });
}

void LiveApp::touch(TouchPhase phase, Point point)
{
    const QEvent::Type type = phase == TouchPhase::began   ? QEvent::MouseButtonPress
                              : phase == TouchPhase::moved ? QEvent::MouseMove
                                                           : QEvent::MouseButtonRelease;
    const QPointF position = QPointF{point.x, point.y} * window_.height() / phoneSize.height();
    QMouseEvent event{type, position, position, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier};
    QCoreApplication::sendEvent(&window_, &event);
}

void LiveApp::pressBack()
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event{type, Qt::Key_Back, Qt::NoModifier};
        QCoreApplication::sendEvent(&window_, &event);
    }
}

Frames LiveApp::framesDuring(const std::function<void()>& steps)
{
    Frames frames;
    Lifetime recording;
    TimedApplication& application = TimedApplication::instance();
    application.frames.subscribe(recording, [&](const Frame& frame) {
        frames.all.add(frame.work);
        if (frame.isPainted)
            frames.painted.add(frame.work);
    });
    application.beginFrame();
    steps();
    return frames;
}

void LiveApp::hurry(const std::function<void()>& steps)
{
    isHurrying_ = true;
    steps();
    isHurrying_ = false;
    time_.emplace(desktop_.loop); // The loop's clock has run ahead.
}

void LiveApp::pass(Milliseconds time)
{
    if (isHurrying_)
        skip(time);
    else
        serveEvents(time);
    if (error_)
        throw std::runtime_error("unhandled error: " + *error_);
}

void LiveApp::skip(Milliseconds time)
{
    EventLoop& loop = desktop_.loop;
    for (const Milliseconds end = loop.now() + time; loop.now() < end;) {
        serveEvents(desktop_.http.hasRequestsInFlight() ? hurriedStep : 0ms);
        loop.advanceTo(std::min(end, loop.now() + hurriedStep));
    }
}

} // namespace bench
