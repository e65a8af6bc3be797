#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/event_loop.h"
#include "platform/core/geometry.h"
#include "platform/display/editing.h"

namespace platform {

class Surface;

/// Uses the app as a customer does, for tests and for the command-line driver. A text matches visible text, system
/// alerts included, ignoring case; an exact match beats a partial one, then the topmost wins. Whatever needs a text
/// lets up to 15 s pass for it and then throws, naming the texts that are visible.
class Driver {
public:
    /// `passTime` lets that much time go by: on a hand-driven clock, or in reality while serving the network.
    Driver(Surface& surface, std::function<void(Milliseconds)> passTime);

    void wait(Milliseconds time);

    /// Lets time pass until `condition` holds; `what` words the failure.
    void waitUntil(std::string_view what, const std::function<bool()>& condition);
    /// The same, but giving up is no failure: it answers whether the condition came to hold.
    bool waitAWhileFor(const std::function<bool()>& condition);

    [[nodiscard]] std::vector<std::string> texts() const;
    [[nodiscard]] bool shows(std::string_view text) const;
    /// Whether one of the texts is this one, whole and in this case.
    [[nodiscard]] bool showsExactly(std::string_view text) const;
    [[nodiscard]] std::optional<Bounds> find(std::string_view text) const;
    void expect(std::string_view text);
    void expectNo(std::string_view text);

    /// These four also wait for input to be free.
    void tap(std::string_view text);
    void type(std::string_view placeholder, std::string_view text);
    void answerAlert(std::string_view button);
    /// Puts a finger on the text and keeps it there until `release`. Suspending the app meanwhile cancels the touch.
    void press(std::string_view text);
    /// Lifts the finger; once the system has cancelled its touch, that does nothing.
    void release();

    /// Drags the list under `grip` (the screen's middle by default) down, then up, until the text is in plain view.
    void scrollTo(std::string_view text, std::optional<Point> grip = {});
    void scrollAndTap(std::string_view text);

    /// Types into whatever has the keyboard.
    void insertText(std::string_view text);
    void edit(EditKey key);

    /// The title, message and buttons of the system alert that is showing; empty when there is none.
    [[nodiscard]] std::vector<std::string> alertTexts() const;

    /// The colour of one pixel of the screen.
    [[nodiscard]] Color colorAt(Point point);

    void tapAt(Point point);
    void drag(Point from, Point to, Milliseconds duration = Milliseconds{300});
    void touchDown(Point point);
    void touchMove(Point point);
    void touchUp();
    void wheel(Point point, double scrollX, double scrollY);

    void key(std::string_view name);
    void keyDown(std::string_view name);
    void keyUp(std::string_view name);
    void pressBack() { key("back"); }

    void suspend();
    void resume();

    /// Writes the screen as a PNG file.
    void shot(const std::string& path);

    /// Tells the driver how to know that the app takes input.
    void setInputFreeCheck(std::function<bool()> isFree);

private:
    [[noreturn]] void fail(const std::string& problem) const;
    [[nodiscard]] bool isInputFree() const;
    [[nodiscard]] Point waitForTarget(std::string_view text);
    void moveFinger(Point from, Point to, Milliseconds duration);
    [[nodiscard]] bool scrollUntilShown(std::string_view text, Point grip, double step);

    Surface& surface_;
    std::function<void(Milliseconds)> passTime_;
    std::function<bool()> isFree_;
    Point finger_;
    bool isHeld_ = false;
};

} // namespace platform
