/*
 * Connects a host to the stage: input comes in as events of the loop, and frames go out through a
 * QPainter. While an alert or the activity indicator is up, touches and wheel go to the modal
 * layer, keys go to the system UI and text input is withheld. Screen painting and screenshots
 * share one routine that collects the visible objects of all three layers and draws them.
 */
#include "platform/display/surface.h"

#include <QImage>
#include <QPainter>

#include "platform/display/internal/canvas.h"
#include "platform/display/internal/stage_parts.h"
#include "platform/display/stage.h"
#include "platform/display/system_ui.h"

namespace platform {

// Member order matters: the stage comes before the parts reference and the system UI that use it.
// Destruction runs backwards, so the lifetime ends the event subscription first and the stage goes
// last.
struct Surface::State {
    explicit State(const Parts& from)
        : loop(from.loop), stage(from.info, from.loop, from.files, from.webEngine), systemUi(stage, from.clock)
    {
    }

    Group& inputLayer() { return systemUi.takesInput() ? parts.modalLayer : parts.appLayer; }
    KeyboardClient* typist() const { return systemUi.takesInput() ? nullptr : parts.keyboard.client(); }

    void paint(QPainter& painter, PictureDecoding decoding)
    {
        DisplayList list;
        // Listed from bottom to top: app, status bar, then alerts and indicator.
        for (const Group* layer : {&parts.appLayer, &parts.statusBarLayer, &parts.modalLayer})
            appendVisible(*layer, parts.screen(), list);
        Canvas{painter, parts.pictures, decoding}.paint(list, parts.screen());
    }

    QImage photograph(const QRect& area)
    {
        systemUi.updateClock();
        QImage image{area.size(), QImage::Format_RGB32};
        image.fill(Qt::black);
        QPainter painter{&image};
        // Moves the area's corner to the image's origin: for an area at (120, 300), that screen
        // pixel lands on (0, 0).
        painter.translate(-area.topLeft());
        // The image is returned straight away, so there is no later frame in which pictures
        // decoded in the background could appear.
        paint(painter, PictureDecoding::immediate);
        return image;
    }

    EventLoop& loop;
    Stage stage;
    StageParts& parts = stage.parts();
    SystemUi systemUi;
    Lifetime lifetime;
};

Surface::Surface(const Parts& parts) : state_(std::make_unique<State>(parts))
{
    parts.loop.applicationEvents.subscribe(state_->lifetime, [this](ApplicationEvent event) {
        if (event == ApplicationEvent::suspend)
            state_->parts.touches.cancel();
    });
}

Surface::~Surface()
{
    state_->parts.needsPainting = true; // The host must not be asked for another frame.
}

Stage& Surface::stage()
{
    return state_->stage;
}

SystemUi& Surface::systemUi()
{
    return state_->systemUi;
}

void Surface::touch(TouchPhase phase, Point point)
{
    // The layer is chosen inside the event, when the touch is handled.
    state_->loop.dispatch([&] { state_->parts.touches.touch(state_->inputLayer(), phase, point); });
}

void Surface::wheel(Point point, double scrollX, double scrollY)
{
    state_->loop.dispatch([&] {
        state_->parts.touches.wheel(state_->inputLayer(), {point.x, point.y, scrollX, scrollY});
    });
}

bool Surface::key(const KeyEvent& event)
{
    // Stays true when the system UI takes the key, so the host does not leave the app on a back
    // key pressed during an alert.
    bool isConsumed = true;
    state_->loop.dispatch([&] {
        if (state_->systemUi.takesInput())
            state_->systemUi.handleKey(event);
        else
            isConsumed = state_->stage.keys.emit(event);
    });
    return isConsumed;
}

bool Surface::takesText() const
{
    return state_->typist() != nullptr;
}

void Surface::insertText(std::string_view text)
{
    // Without a keyboard client no event is dispatched at all.
    if (KeyboardClient* typist = state_->typist())
        state_->loop.dispatch([&] { typist->insertText(text); });
}

void Surface::edit(EditKey key)
{
    if (KeyboardClient* typist = state_->typist())
        state_->loop.dispatch([&] { typist->edit(key); });
}

std::string Surface::selectedText() const
{
    const KeyboardClient* typist = state_->typist();
    return typist ? typist->selectedText() : std::string{};
}

Signal<void()>& Surface::paintRequests()
{
    return state_->parts.paintRequests;
}

bool Surface::needsPainting() const
{
    return state_->parts.needsPainting;
}

void Surface::paint(QPainter& painter, PictureDecoding decoding)
{
    // An event, because decoding in the background books frames and a host looks for those when an event ends.
    state_->loop.dispatch([&] {
        state_->systemUi.updateClock();
        // Cleared after the clock update, whose changes are part of this frame, but before
        // painting, so that a request raised while painting still leads to another frame.
        state_->parts.needsPainting = false;
        state_->paint(painter, decoding);
    });
}

bool Surface::saveScreenshot(const std::string& path)
{
    // For PNG, Qt reads a higher quality as less compression: a larger file, written faster.
    constexpr int quickCompression = 80;
    const QRect screen{0, 0, qRound(state_->stage.width()), qRound(state_->stage.height())};
    return state_->photograph(screen).save(QString::fromStdString(path), "PNG", quickCompression);
}

Color Surface::colorAt(Point point)
{
    const QColor color =
        state_->photograph({static_cast<int>(point.x), static_cast<int>(point.y), 1, 1}).pixelColor(0, 0);
    return Color::fromBytes(color.red(), color.green(), color.blue());
}

} // namespace platform
