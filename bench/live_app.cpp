/*
 * Runs the app in a real window and gives the benchmarks three ways to let time pass: in real
 * time, back to back on a driven clock, or hurried. The driver's waits come through pass(), which
 * either serves Qt events for that long or calls passFrame_ until the loop's clock has moved far
 * enough. Errors that the app leaves unhandled are kept until then and thrown from pass(), so they
 * end the benchmark at its next wait.
 */
#include "live_app.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>

#include "app/start_up/settings_file.h"
#include "card_list.h"
#include "timed_application.h"

namespace bench {

using namespace platform;
using namespace std::chrono_literals;

namespace {

constexpr QSize phoneSize{1080, 2340};
// Nearly the proportions of phoneSize, which lets touch() scale both axes by the height alone.
constexpr QSize sizeOnMonitor{458, 993};

// Copies the platform with only its HTTP replaced. The values are matched by position, so their
// order matters.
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
    // Subscribed before the app is created, so that errors during its start are caught too. error_
    // is not cleared once set, so each later wait throws as well.
    desktop_.loop.unhandledErrors.subscribe(lifetime_, [this](const UnhandledError& error) {
        error_ = error.errorMessage;
        return true;
    });
    running_.emplace(platform_, fuvo::readSettingsFile(settingsFile()));
    // The check reads running_, so it is set only once that holds the app.
    driver_.setInputFreeCheck([this] { return running_->isInputFree(); });
    window_.resize(window == Window::phone ? phoneSize : sizeOnMonitor);
    window_.show();
    desktop_.announce(ApplicationEvent::start);
}

LiveApp::~LiveApp()
{
    // The members are destroyed after this body, so the app still exists when it hears of the
    // exit.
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
    // Callers give points on the phone's screen of 1080 x 2340. In the monitor's window, 993 high,
    // a y of 1400 becomes about 594.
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
    // Ends the subscription on return. It is declared after `frames`, which the callback writes
    // to.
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

Samples LiveApp::framesBackToBack(const std::function<void()>& steps)
{
    Samples frames;
    QImage screen = blankScreen();
    // While hidden the window is not painted as well, so each frame is painted once, into
    // `screen`.
    window_.hide();
    driveClock(steps, [&, start = Clock::now()]() mutable {
        QCoreApplication::processEvents();
        desktop_.loop.advanceTo(desktop_.loop.now() + framePeriod);
        QPainter painter{&screen};
        desktop_.surface.paint(painter, PictureDecoding::immediate);
        const auto end = Clock::now();
        // Each sample runs from the end of the last frame to the end of this one, so it includes
        // what the steps do in between.
        frames.add(end - std::exchange(start, end));
    });
    window_.show();
    return frames;
}

void LiveApp::hurry(const std::function<void()>& steps)
{
    driveClock(steps, [this] {
        // Answers over real HTTP need real time to arrive, so a frame's time is spent only while
        // requests are in flight. Otherwise the clock moves on without waiting.
        serveEvents(desktop_.http.hasRequestsInFlight() ? framePeriod : 0ms);
        desktop_.loop.advanceTo(desktop_.loop.now() + framePeriod);
    });
}

void LiveApp::driveClock(const std::function<void()>& steps, std::function<void()> passFrame)
{
    passFrame_ = std::move(passFrame);
    steps();
    passFrame_ = {};
    time_.emplace(desktop_.loop); // The loop's clock has run ahead.
}

void LiveApp::pass(Milliseconds time)
{
    if (passFrame_) {
        // Time passes in whole frames, so a wait may run past `end` by less than one framePeriod.
        for (const Milliseconds end = desktop_.loop.now() + time; desktop_.loop.now() < end;)
            passFrame_();
    } else {
        serveEvents(time);
    }
    if (error_)
        throw std::runtime_error("unhandled error: " + *error_);
}

} // namespace bench
