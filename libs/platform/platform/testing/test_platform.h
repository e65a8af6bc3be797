#pragma once

#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/display/stage.h"
#include "platform/display/surface.h"
#include "platform/display/system_ui.h"
#include "platform/driver/driver.h"
#include "platform/platform.h"
#include "platform/services/random.h"
#include "platform/services/system_info.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scripted_http.h"

namespace platform {

/// A phone for tests: a hand-driven clock, scripted HTTP, a recording system and temporary directories, with the real
/// tree, fonts and painter. An error that nobody handles is rethrown into the test.
class TestPlatform {
public:
    explicit TestPlatform(DeviceKind kind = DeviceKind::android, Environment environment = Environment::device);
    explicit TestPlatform(SystemInfo info);
    ~TestPlatform();

    [[nodiscard]] Platform& platform();
    [[nodiscard]] Driver& driver();

    [[nodiscard]] EventLoop& loop();
    [[nodiscard]] Stage& stage();
    [[nodiscard]] SystemUi& systemUi();
    [[nodiscard]] Surface& surface();
    [[nodiscard]] ScriptedHttp& http();
    [[nodiscard]] RecordingSystem& system();
    [[nodiscard]] MemoryCredentials& credentials();
    [[nodiscard]] FakePush& push();
    [[nodiscard]] FakeWebEngine& web();
    [[nodiscard]] TestClock& clock();
    [[nodiscard]] TestFiles& files();

    /// Moves the clock on, stopping at every timer and frame on the way.
    void advance(Milliseconds time);

    /// Paints a frame as a window of half the screen's size would, and answers its colour at a point of the screen.
    Color paintFrame(Point probe = {}, PictureDecoding decoding = PictureDecoding::immediate);

    /// Leaves the phone as a fresh launch finds it: an empty screen, with the same files, credentials, scripted answers
    /// and wall clock. Destroy the app first. All references to the phone's parts stay good.
    void relaunch();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The bytes of a PNG file of one colour, to store or to serve.
[[nodiscard]] std::string pngBytes(int width, int height, Color color = white);

} // namespace platform
