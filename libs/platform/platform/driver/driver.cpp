/*
 * Plays a user on a `Surface`: it finds texts on the stage, waits for them and sends touches, keys
 * and edits at their positions. Time moves only through `passTime_`, so each wait is a loop that
 * checks a condition and lets a frame go by. Actions on a text first get a target point from such
 * a loop, then use the raw touch methods, which share `finger_` and `isHeld_`. A wait that runs
 * out ends in `fail`, which throws with the visible texts.
 */
#include "platform/driver/driver.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/utf8.h"
#include "platform/display/stage.h"
#include "platform/display/surface.h"
#include "platform/display/system_ui.h"
#include "platform/driver/visible_texts.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr Milliseconds patience = 15s;
constexpr Milliseconds frame = 17ms;
constexpr Milliseconds pauseBeforeTyping = 150ms;
constexpr Milliseconds scrollStroke = 200ms;
constexpr Milliseconds restBeforeLifting = 800ms; // Lists throw their content after any shorter touch.
constexpr Milliseconds bounceTime = 600ms;
// Counts for one direction, so `scrollTo` may make twice as many.
constexpr int mostScrollStrokes = 100;

std::string comparable(std::string_view text)
{
    std::string plain = utf8::lower(text);
    // Lets a text that is broken over lines match one written with spaces.
    std::ranges::replace(plain, '\n', ' ');
    return plain;
}

std::string inQuotes(std::string_view text)
{
    return '"' + std::string{text} + '"';
}

std::optional<VisibleText> bestMatch(const std::vector<VisibleText>& texts, std::string_view text)
{
    const std::string wanted = comparable(text);
    std::optional<VisibleText> partial;
    // Runs from the back, where the topmost texts are. A partial match is only remembered, because
    // an exact one may still lie beneath it: "ok" picks "OK" even when "Book" is above it.
    for (auto candidate = texts.rbegin(); candidate != texts.rend(); ++candidate) {
        const std::string shown = comparable(candidate->text);
        if (shown == wanted)
            return *candidate;
        if (!partial && shown.find(wanted) != std::string::npos)
            partial = *candidate;
    }
    return partial;
}

} // namespace

Driver::Driver(Surface& surface, std::function<void(Milliseconds)> passTime)
    : surface_(surface), passTime_(std::move(passTime))
{
}

void Driver::wait(Milliseconds time)
{
    passTime_(time);
}

bool Driver::waitAWhileFor(const std::function<bool()>& condition)
{
    // The condition is checked before any time passes and once more after the last frame. At 17 ms
    // a frame, giving up takes 883 frames, or 15011 ms.
    for (Milliseconds waited{0}; !condition(); waited += frame) {
        if (waited >= patience)
            return false;
        wait(frame);
    }
    return true;
}

void Driver::waitUntil(std::string_view what, const std::function<bool()>& condition)
{
    if (!waitAWhileFor(condition))
        fail("gave up waiting for " + std::string{what});
}

void Driver::fail(const std::string& problem) const
{
    std::string message = problem + "; visible texts:";
    for (const std::string& text : texts())
        message += "\n  " + inQuotes(text);
    throw std::runtime_error(message);
}

std::vector<std::string> Driver::texts() const
{
    std::vector<std::string> texts;
    for (VisibleText& visible : visibleTexts(surface_.stage()))
        texts.push_back(std::move(visible.text));
    return texts;
}

std::vector<std::string> Driver::alertTexts() const
{
    std::vector<std::string> texts;
    for (VisibleText& visible : visibleTexts(surface_.stage())) {
        if (visible.isInAlert)
            texts.push_back(std::move(visible.text));
    }
    return texts;
}

bool Driver::shows(std::string_view text) const
{
    return find(text).has_value();
}

bool Driver::showsExactly(std::string_view text) const
{
    return std::ranges::count(texts(), text) > 0;
}

std::optional<Bounds> Driver::find(std::string_view text) const
{
    const auto match = bestMatch(visibleTexts(surface_.stage()), text);
    return match ? std::optional{match->bounds} : std::nullopt;
}

void Driver::expect(std::string_view text)
{
    waitUntil(inQuotes(text), [&] { return shows(text); });
}

void Driver::expectNo(std::string_view text)
{
    // Partial matches count here too, so waiting for "OK" to go lasts as long as "Book" is
    // visible.
    waitUntil(inQuotes(text) + " to go", [&] { return !shows(text); });
}

bool Driver::isInputFree() const
{
    // Without a check set by `setInputFreeCheck`, only the system's own interface can block input.
    return !surface_.systemUi().takesInput() && (!isFree_ || isFree_());
}

Point Driver::waitForTarget(std::string_view text)
{
    // A customer does not tap what is still sliding in: the text must stand still from one frame to the next.
    std::optional<VisibleText> target;
    waitUntil(inQuotes(text) + " to be ready for a tap", [&] {
        std::vector<VisibleText> reachable = visibleTexts(surface_.stage());
        // While the app takes no input, a system alert can still be tapped, so only its texts
        // remain as targets.
        if (!isInputFree())
            std::erase_if(reachable, [](const VisibleText& visible) { return !visible.isInAlert; });
        // `before` is the match of the previous check, empty on the first, so a text outside an
        // alert needs at least two checks. One seen at 300, 280 and 280 is ready at the third. If
        // it vanishes for a frame, the comparison starts afresh.
        const auto before = std::exchange(target, bestMatch(reachable, text));
        return target && (target->isInAlert || (before && before->bounds == target->bounds));
    });
    return target->bounds.center();
}

void Driver::tap(std::string_view text)
{
    tapAt(waitForTarget(text));
}

void Driver::press(std::string_view text)
{
    touchDown(waitForTarget(text));
    // Set after `touchDown`, which refuses to start while a finger is held.
    isHeld_ = true;
    wait(2 * frame);
}

void Driver::release()
{
    if (!isHeld_)
        fail("no finger is down to release; press a text first");
    // Cleared before time passes again, so that the next touch may begin.
    isHeld_ = false;
    touchUp();
    wait(frame);
}

void Driver::type(std::string_view placeholder, std::string_view text)
{
    tap(placeholder);
    wait(pauseBeforeTyping);
    waitUntil("the keyboard after a tap on " + inQuotes(placeholder), [this] { return surface_.takesText(); });
    wait(0ms);
    // Empties the field first, so the result is the given text alone and not an addition to what
    // was there.
    edit(EditKey::selectAll);
    edit(EditKey::backspace);
    // Goes character by character, as typing does, so that a text field reports an edit for each.
    // Slicing by characters keeps multi-byte ones whole.
    for (std::size_t index = 0; index < utf8::length(text); ++index)
        insertText(utf8::slice(text, index, 1));
}

void Driver::answerAlert(std::string_view button)
{
    std::optional<VisibleText> target;
    waitUntil("an alert with the button " + inQuotes(button), [&] {
        const SystemAlert* alert = surface_.systemUi().shownAlert();
        if (!alert)
            return false;
        std::vector<VisibleText> buttons = visibleTexts(surface_.stage());
        // Keeps only texts that equal one of the alert's buttons. A message such as "Delete this
        // file?" is thus not mistaken for the button "Delete".
        std::erase_if(buttons, [&](const VisibleText& visible) {
            return !visible.isInAlert || std::ranges::count(alert->buttons, visible.text) == 0;
        });
        target = bestMatch(buttons, button);
        return target.has_value();
    });
    tapAt(target->bounds.center());
}

void Driver::scrollTo(std::string_view text, std::optional<Point> grip)
{
    const Stage& stage = surface_.stage();
    const Point from = grip.value_or(Point{stage.centerX(), stage.centerY()});
    // A stroke covers a quarter of the screen: at a height of 480, the finger goes from 240 to 120
    // in the first pass and from 240 to 360 in the second. The second pass starts where the first
    // one stopped, so it also covers what lay before the starting point.
    const double step = stage.height() / 4;
    waitUntil("input to be free", [this] { return isInputFree(); });
    if (!scrollUntilShown(text, from, -step) && !scrollUntilShown(text, from, step))
        fail("could not scroll to " + inQuotes(text));
}

bool Driver::scrollUntilShown(std::string_view text, Point grip, double step)
{
    std::vector<VisibleText> before;
    for (int stroke = 0; stroke < mostScrollStrokes; ++stroke) {
        std::vector<VisibleText> now = visibleTexts(surface_.stage());
        // A text that is partly cut off does not count yet, and the strokes go on.
        if (const auto match = bestMatch(now, text); match && match->isWhole)
            return true;
        // The same texts before and after a stroke mean that the list has reached its end. A
        // screen without texts proves nothing, so there the strokes continue up to the limit.
        if (!now.empty() && now == before)
            break;
        before = std::move(now);

        touchDown(grip);
        moveFinger(grip, {grip.x, grip.y + step}, scrollStroke);
        wait(restBeforeLifting); // So that the list is not flung.
        touchUp();
        // Gives a list that was pulled past its end time to settle before the next comparison.
        wait(bounceTime);
    }
    return false;
}

void Driver::scrollAndTap(std::string_view text)
{
    scrollTo(text);
    tap(text);
}

void Driver::insertText(std::string_view text)
{
    surface_.insertText(text);
}

void Driver::edit(EditKey key)
{
    surface_.edit(key);
}

Color Driver::colorAt(Point point)
{
    return surface_.colorAt(point);
}

void Driver::tapAt(Point point)
{
    touchDown(point);
    // Holds the finger down for two frames, so that the app gets to run between the touch and its
    // release.
    wait(2 * frame);
    touchUp();
    wait(frame);
}

void Driver::drag(Point from, Point to, Milliseconds duration)
{
    touchDown(from);
    moveFinger(from, to, duration);
    touchUp();
}

void Driver::moveFinger(Point from, Point to, Milliseconds duration)
{
    Milliseconds elapsed{0};
    do {
        // The last step is cut to what remains: 300 ms make 17 steps of 17 ms and one of 11. A
        // duration of zero still makes one move, straight to the end, and the test below avoids
        // dividing by zero.
        const Milliseconds step = std::min(frame, duration - elapsed);
        wait(step);
        elapsed += step;
        const double progress = elapsed < duration ? 1.0 * elapsed / duration : 1;
        touchMove({std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)});
    } while (elapsed < duration);
}

void Driver::touchDown(Point point)
{
    // A second finger would cancel the held one, and the script would seem to show what only a call does.
    if (isHeld_)
        fail("a finger is still down; release it first");
    // The point is remembered because `touchUp` takes none and lifts the finger where it last was.
    surface_.touch(TouchPhase::began, finger_ = point);
}

void Driver::touchMove(Point point)
{
    surface_.touch(TouchPhase::moved, finger_ = point);
}

void Driver::touchUp()
{
    surface_.touch(TouchPhase::ended, finger_);
}

void Driver::wheel(Point point, double scrollX, double scrollY)
{
    surface_.wheel(point, scrollX, scrollY);
}

void Driver::key(std::string_view name)
{
    // While something takes text, these two keys edit it, as on the phone's keyboard. Other names,
    // and these two at other times, go out as key events, down and then up.
    if (surface_.takesText() && (name == "enter" || name == "backspace")) {
        edit(name == "enter" ? EditKey::enter : EditKey::backspace);
        return;
    }
    keyDown(name);
    keyUp(name);
}

void Driver::keyDown(std::string_view name)
{
    surface_.key({std::string{name}, KeyPhase::down});
}

void Driver::keyUp(std::string_view name)
{
    surface_.key({std::string{name}, KeyPhase::up});
}

void Driver::suspend()
{
    EventLoop& loop = surface_.stage().loop();
    // Emitted inside `dispatch`, so that the listeners run as part of an event of the loop.
    loop.dispatch([&] { loop.applicationEvents.emit(ApplicationEvent::suspend); });
}

void Driver::resume()
{
    EventLoop& loop = surface_.stage().loop();
    loop.dispatch([&] { loop.applicationEvents.emit(ApplicationEvent::resume); });
}

void Driver::shot(const std::string& path)
{
    // Throws directly and not through `fail`, since the visible texts would not explain a file
    // that cannot be written.
    if (!surface_.saveScreenshot(path))
        throw std::runtime_error("cannot write " + path);
}

void Driver::setInputFreeCheck(std::function<bool()> isFree)
{
    isFree_ = std::move(isFree);
}

} // namespace platform
