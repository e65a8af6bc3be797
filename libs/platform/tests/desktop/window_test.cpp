/*
 * Runs the desktop host with a real window and works it from outside with xdotool, so it needs an
 * X display and that program. A test hands run() a list of steps, which a timer in the host's own
 * loop tries one after another until each succeeds. Effects that arrive later, such as focus or
 * typed letters, are awaited by a step that merely looks for them. The checks then read the stage,
 * the exit status or a screenshot.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <gmock/gmock.h>

#include "platform/core/utf8.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/host/window_host.h"
#include "platform/services/system.h"
#include "platform/testing/scratch_directory.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The order of the members matters: the host takes the path of data, and phone and stage refer
// into the host.
class RealWindow : public testing::Test {
protected:
    // Nodes are placed by their centre, so this covers the stage from 0 to 1080 and from 0 to 2340
    // as a plain background.
    RealWindow() { stage.root().add<Rect>({.x = 540, .y = 1170, .width = 1080, .height = 2340}); }

    /// Runs the window, taking each step again and again until it answers true, and quits after the last.
    int run(std::vector<std::function<bool()>> steps)
    {
        // Ends when run returns, and the timer with it, whose callback refers to locals of this
        // call.
        const Lifetime running;
        std::size_t done = 0;
        phone.loop.every(20ms, running, [&] {
            // At most one step succeeds in a tick, and none is tried before the window is on the
            // screen. The size check also guards ticks that come between quit() and the end of the
            // loop.
            if (done < steps.size() && window().isExposed() && steps[done]())
                ++done;
            // A step that never succeeds ends the run after 30 seconds, and stepsDone then stays
            // below the number of steps.
            if (done == steps.size() || phone.loop.now() > 30s)
                phone.system.quit();
        });
        const int status = host.run();
        stepsDone = done;
        return status;
    }

    static QWindow& window() { return *QGuiApplication::topLevelWindows().front(); }

    // The width sets the scale for both axes: in a window 540 wide, {540, 1500} becomes (270,
    // 750).
    static QPoint inWindow(Point point) { return (QPointF{point.x, point.y} * window().width() / 1080).toPoint(); }

    // Blocks the loop until xdotool exits, so the window handles the input only after the step has
    // returned.
    static bool xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

    static bool click(Point point)
    {
        const QPoint place = window().mapToGlobal(inWindow(point));
        return xdotool({"mousemove", QString::number(place.x()), QString::number(place.y()), "click", "1"});
    }

    ScratchDirectory data;
    WindowHost host{{.dataDirectory = data.path()}, "test"};
    Platform& phone = host.platform();
    Stage& stage = phone.stage;
    std::size_t stepsDone = 0;
};

TEST_F(RealWindow, TakesAClickPolishLettersAndAPaste)
{
    auto& field = stage.root().add<TextField>({.x = 540, .y = 1500, .width = 900, .height = 120, .fontSize = 60});
    QProcess typing;

    run({[&] {
             return click({540, 1500});
         },
         [&] { return field.hasFocus(); },
         [&] {
             // Started without waiting, as the loop must go on running to receive the letters
             // while they are typed.
             typing.start("xdotool", {"type", "--delay", "300", "żółć Ax"});
             return true;
         },
         [&] { return field.text().ends_with('x'); },
         [&] {
             QGuiApplication::clipboard()->setText("Łódź");
             // Backspace takes away the x that marked the end of the typing, and the paste follows
             // the A.
             return xdotool({"key", "BackSpace", "ctrl+v"});
         },
         [&] { return field.text().ends_with("dź"); }});

    typing.waitForFinished();
    EXPECT_EQ(field.text(), "żółć AŁódź");
}

TEST_F(RealWindow, SuspendsWhenMinimisedAndLeavesOnAnEscapeThatNobodyTakes)
{
    using enum ApplicationEvent;
    std::vector<ApplicationEvent> events;
    const Lifetime lifetime;
    phone.loop.applicationEvents.subscribe(lifetime, [&](ApplicationEvent event) { events.push_back(event); });
    const auto becomes = [](Qt::WindowState state) {
        return [state] {
            // Without a window manager only the program itself can change the state.
            QMetaObject::invokeMethod(
                &window(), [state] { window().windowStateChanged(state); }, Qt::QueuedConnection);
            return true;
        };
    };

    // The last step never succeeds, so run() cannot quit for lack of steps. Only the Escape can
    // end the program before the 30 seconds are over.
    const int status = run({becomes(Qt::WindowMinimized), becomes(Qt::WindowNoState),
                            [] {
                                return click({540, 1170}) && xdotool({"key", "Escape"});
                            },
                            [] { return false; }});

    EXPECT_EQ(status, 0);
    EXPECT_LT(phone.loop.now(), 30s);
    EXPECT_THAT(events, ElementsAre(start, suspend, resume, exit));
}

TEST_F(RealWindow, FailsTheProgramOnAnErrorThatNobodyHandles)
{
    // The step throws inside a timer callback, and the error has to come out as the exit status.
    EXPECT_EQ(run({[]() -> bool { throw std::runtime_error("on purpose"); }}), EXIT_FAILURE);
}

TEST_F(RealWindow, ShowsTextsGlyphsPicturesAndGradients)
{
    Group& root = stage.root();
    const auto addText = [&](std::string text, double y, std::string font) -> Text& {
        return root.add<Text>({.text = text, .x = 540, .y = y, .font = font, .fontSize = 120, .color = black});
    };
    const Text& words = addText("Zażółć gęślą jaźń", 300, "Quicksand-SemiBold");
    const Text& icon = addText(utf8::encode(0xf3f8), 500, "ionicons");
    const Text& emoji = addText("🍅", 700, "Quicksand-Regular");
    root.add<Picture>(
        {.file = {"app/images/bg.png"}, .x = 540, .y = 1200, .width = 800, .height = 600, .cornerRadius = 120});
    root.add<Rect>({.x = 540,
                    .y = 1900,
                    .width = 800,
                    .height = 400,
                    .stroke = Gradient{{1, 0, 0}, {0, 0, 1}},
                    .strokeWidth = 40});

    QImage shot;
    QTransform toWindow;
    const auto colorAt = [&](double x, double y) { return shot.pixelColor(toWindow.map(QPointF{x, y}).toPoint()); };
    run({[&] {
        shot = window().screen()->grabWindow(window().winId()).toImage();
        toWindow = QTransform::fromScale(shot.width() / 1080.0, shot.height() / 2340.0);
        // Repeats the screenshot until the background is painted and the picture, which may come
        // later, covers its own centre.
        return colorAt(20, 1200) == Qt::white && colorAt(540, 1200) != Qt::white;
    }});
    // Without a finished step the screenshot proves nothing, so the test stops here.
    ASSERT_EQ(stepsDone, 1U);
    shot.save(QCoreApplication::applicationDirPath() + "/window.png");

    // Walks the middle row of the node's bounds in steps of one stage unit and looks for a single
    // pixel of the wanted colour.
    const auto shows = [&](const Node& node, const std::function<bool(QColor)>& isWanted) {
        const Bounds box = node.contentBounds();
        for (double x = box.left; x < box.right; ++x) {
            if (isWanted(colorAt(x, box.center().y)))
                return true;
        }
        return false;
    };
    const auto isDark = [](QColor color) { return color.value() < 60; };
    const auto isRed = [](QColor color) { return color.red() > 180 && color.green() < 100 && color.blue() < 100; };
    EXPECT_LT(shot.height(), 1024);
    EXPECT_TRUE(shows(words, isDark));
    EXPECT_TRUE(shows(icon, isDark));
    EXPECT_TRUE(shows(emoji, isRed));
    // The picture spans 140 to 940 across and 900 to 1500 down, so this point is 10 units inside
    // both edges. It is about 156 units from the corner's centre at (260, 1020), beyond the radius
    // of 120.
    EXPECT_EQ(colorAt(150, 910), Qt::white) << "the picture's rounded corner";
    // The outline's top edge lies at 1900 - 200 = 1700 and its bottom edge at 2100, where the
    // gradient has turned from red to blue.
    EXPECT_TRUE(isRed(colorAt(540, 1700)));
    EXPECT_GT(colorAt(540, 2100).blue(), colorAt(540, 2100).red());
}

} // namespace
} // namespace platform
