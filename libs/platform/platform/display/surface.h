#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/event_loop.h"
#include "platform/core/geometry.h"
#include "platform/display/editing.h"
#include "platform/display/input.h"

class QPainter;

namespace platform {

class Files;
class Stage;
class SystemUi;
class WallClock;
class WebEngine;
struct SystemInfo;

/// Whether a frame waits for its photos, or is painted without them and again when another thread has decoded them.
enum class PictureDecoding { immediate, background };

/// The glass of the phone, as a host sees it: it owns the stage and the system's own drawing, takes input and paints.
/// It needs a QGuiApplication. Each input call is one event of the loop, so move the loop's clock on first.
class Surface {
public:
    /// All of these outlive the surface. Fonts are the resources "fonts/NAME.ttf".
    struct Parts {
        const SystemInfo& info;
        EventLoop& loop;
        const Files& files;
        const WallClock& clock;
        WebEngine& webEngine;
    };

    explicit Surface(const Parts& parts);
    ~Surface();

    [[nodiscard]] Stage& stage();
    [[nodiscard]] SystemUi& systemUi();

    /// Positions are device pixels. Phases other than `began` are ignored while no finger is down.
    void touch(TouchPhase phase, Point point);
    void wheel(Point point, double scrollX, double scrollY);

    /// Answers whether the key was consumed; a phone leaves the app on a back key that was not.
    bool key(const KeyEvent& event);

    /// While a text field or a web page has the keyboard, send it text and editing keys, and only "back" to `key`.
    [[nodiscard]] bool takesText() const;
    void insertText(std::string_view text);
    void edit(EditKey key);

    /// For copying; empty in a secure field.
    [[nodiscard]] std::string selectedText() const;

    /// Emitted when `needsPainting` turns true, often in the middle of an event: schedule the painting for later.
    [[nodiscard]] Signal<void()>& paintRequests();
    [[nodiscard]] bool needsPainting() const;

    /// Paints the whole screen, in device pixels under the painter's transform. A host whose window is smaller should
    /// scale the painter: pictures are then prepared at the size that the window shows.
    void paint(QPainter& painter, PictureDecoding decoding);

    /// Writes the screen at full size as a PNG file.
    [[nodiscard]] bool saveScreenshot(const std::string& path);
    [[nodiscard]] Color colorAt(Point point);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform
