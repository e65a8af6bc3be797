/*
 * Assembles a phone for tests from fakes around a real surface and hands out references to its
 * parts. All state sits in one heap-allocated Parts, whose members are wired to each other by
 * reference, so those references hold until the TestPlatform is destroyed. Qt is started before
 * Parts is built, and time moves only when a test or the driver runs the loop.
 */
#include "platform/testing/test_platform.h"

#include <stdexcept>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/core/qt_application.h"

namespace platform {
namespace {

SystemInfo withDeviceIds(SystemInfo info)
{
    info.deviceId = "test-device";
    // Only iOS gets a vendor id, so code that reads it elsewhere sees what describeDevice gave.
    if (info.platform == OperatingSystem::ios)
        info.vendorDeviceId = "test-vendor-device";
    return info;
}

DiskFiles::Roots rootsIn(const QTemporaryDir& directory)
{
    // Resources are read from beside the test program; what a test writes goes into a directory
    // that is deleted with its QTemporaryDir.
    return {.resources = QCoreApplication::applicationDirPath().toStdString() + "/resources",
            .documents = directory.filePath("documents").toStdString(),
            .temporary = directory.filePath("temporary").toStdString()};
}

} // namespace

// Members are built from top to bottom and destroyed in reverse, and each takes references only to
// those above it. Moving one above something it uses would hand it an object that does not exist
// yet.
struct TestPlatform::Parts {
    explicit Parts(SystemInfo systemInfo) : info(std::move(systemInfo)) {}

    SystemInfo info;
    QTemporaryDir directory;
    EventLoop loop;
    TestFiles files{rootsIn(directory)};
    TestClock clock{loop};
    Random random;
    RecordingSystem system{loop};
    MemoryCredentials credentials;
    FakePush push{loop};
    FakeWebEngine web{loop};
    ScriptedHttp http{loop, files};
    Surface surface{{info, loop, files, clock, web}};
    // The driver waits by running this loop, so its waits fire timers and frames on the way.
    Driver driver{surface, [this](Milliseconds time) { runFor(loop, time); }};
    Platform platform{info,        loop, surface.stage(), surface.systemUi(), system, clock, random, files, http,
                      credentials, push};
    Lifetime lifetime;
};

TestPlatform::TestPlatform(DeviceKind kind, Environment environment)
    : TestPlatform(withDeviceIds(describeDevice(kind, environment)))
{
}

TestPlatform::TestPlatform(SystemInfo info)
{
    // Must come before Parts, because rootsIn asks QCoreApplication for the program's directory.
    startQt(Display::offscreen);
    parts_ = std::make_unique<Parts>(std::move(info));
    loop().fatalErrors.subscribe(parts_->lifetime, [](const UnhandledError& error) {
        throw std::runtime_error("unhandled error: " + error.errorMessage + " (" + error.stackTrace + ")");
    });
}

TestPlatform::~TestPlatform() = default;

Platform& TestPlatform::platform()
{
    return parts_->platform;
}

Driver& TestPlatform::driver()
{
    return parts_->driver;
}

EventLoop& TestPlatform::loop()
{
    return parts_->loop;
}

Stage& TestPlatform::stage()
{
    return surface().stage();
}

SystemUi& TestPlatform::systemUi()
{
    return surface().systemUi();
}

Surface& TestPlatform::surface()
{
    return parts_->surface;
}

ScriptedHttp& TestPlatform::http()
{
    return parts_->http;
}

RecordingSystem& TestPlatform::system()
{
    return parts_->system;
}

MemoryCredentials& TestPlatform::credentials()
{
    return parts_->credentials;
}

FakePush& TestPlatform::push()
{
    return parts_->push;
}

FakeWebEngine& TestPlatform::web()
{
    return parts_->web;
}

TestClock& TestPlatform::clock()
{
    return parts_->clock;
}

TestFiles& TestPlatform::files()
{
    return parts_->files;
}

void TestPlatform::advance(Milliseconds time)
{
    runFor(loop(), time);
}

Color TestPlatform::paintFrame(Point probe, PictureDecoding decoding)
{
    // The probe is in stage units and must lie inside the stage: {540, 1170} reads pixel (270,
    // 585) of the frame.
    constexpr double scale = 0.5;
    QImage frame{qRound(stage().width() * scale), qRound(stage().height() * scale), QImage::Format_RGB32};
    QPainter painter{&frame};
    painter.scale(scale, scale);
    surface().paint(painter, decoding);
    const QColor color = frame.pixelColor(qRound(probe.x * scale), qRound(probe.y * scale));
    return Color::fromBytes(color.red(), color.green(), color.blue());
}

void TestPlatform::relaunch()
{
    systemUi().reset();
    stage().clear();
    // Ends a touch that the former app left unfinished.
    surface().touch(TouchPhase::cancelled, {});
    driver().setInputFreeCheck(nullptr);
    system().hasQuit = false;
}

std::string pngBytes(int width, int height, Color color)
{
    QImage image{width, height, QImage::Format_ARGB32};
    // Components run from 0 to 1 and are rounded: 0.5 gives 127.5, stored as 128.
    const auto byte = [](double component) { return qRound(component * 255); };
    image.fill(qRgba(byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha)));
    QBuffer file;
    // The image writer opens the closed buffer by itself.
    image.save(&file, "PNG");
    return file.data().toStdString();
}

} // namespace platform
