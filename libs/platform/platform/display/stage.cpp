/*
 * Builds the machinery shared by the drawn objects and forwards the stage's public calls to it.
 * Paint requests collapse into one signal until the flag is cleared. Removed objects wait in a
 * list that is emptied when an event of the loop ends, or at once by clear().
 */
#include "platform/display/stage.h"

#include "platform/display/internal/stage_parts.h"

namespace platform {
namespace {

/// How far a finger may stray and still tap, in points.
constexpr double tapSlop = 10;

} // namespace

// Touches work in pixels, so the tap slop is scaled: 10 points become 30 pixels at a display scale
// of 3.
StageParts::StageParts(Stage& stage, const SystemInfo& systemInfo, EventLoop& eventLoop, const Files& files,
                       WebEngine& engine)
    : info(systemInfo),
      loop(eventLoop),
      webEngine(engine),
      typesetter(files),
      pictures(files, loop, info.displayScale, [this] { requestPainting(); }),
      animator(loop),
      touches(loop, tapSlop * info.displayScale),
      appLayer({stage, nullptr}),
      statusBarLayer({stage, nullptr}),
      modalLayer({stage, nullptr})
{
    loop.eventEnded.subscribe(lifetime, [this] { freeRemoved(); });
}

void StageParts::requestPainting()
{
    // Emits only when the flag turns from false to true; further requests before the next frame
    // are silent.
    if (!std::exchange(needsPainting, true))
        paintRequests.emit();
}

void StageParts::freeRemoved()
{
    // A destructor may remove further objects.
    while (!removed.empty())
        std::exchange(removed, {}).clear();
}

Stage::Stage(const SystemInfo& info, EventLoop& loop, const Files& files, WebEngine& webEngine)
    : parts_(std::make_unique<StageParts>(*this, info, loop, files, webEngine))
{
}

Stage::~Stage()
{
    parts_->needsPainting = true; // The host must not be asked for another frame.
    // Must run while parts_ still exists, since clearing goes through it.
    clear();
}

Group& Stage::root()
{
    return parts_->appLayer;
}

EventLoop& Stage::loop() const
{
    return parts_->loop;
}

double Stage::width() const
{
    return parts_->info.pixelWidth;
}

double Stage::height() const
{
    return parts_->info.pixelHeight;
}

void Stage::setTouchFocus(Node* node)
{
    parts_->touches.setFocus(node);
}

Node* Stage::touchFocus() const
{
    return parts_->touches.focus();
}

void Stage::cancelTouchIn(const Node& part)
{
    parts_->touches.cancelIn(part);
}

void Stage::dropKeyboardFocus()
{
    parts_->keyboard.drop();
}

void Stage::cancelTransitions(std::string_view tag)
{
    parts_->animator.cancelTagged(tag);
}

Size Stage::measure(const Text::Options& text) const
{
    // Uses the same typesetter and box calculation as Text itself, so both arrive at the same
    // size.
    return parts_->typesetter.shape(text)->boxFor(text);
}

std::optional<Size> Stage::pictureSize(const FileName& file) const
{
    const auto source = parts_->pictures.open(file);
    return source ? std::optional{source->size} : std::nullopt;
}

std::size_t Stage::textureMemoryUsed() const
{
    return parts_->pictures.bytesHeld();
}

void Stage::clear()
{
    // The root is not taken off the stage like its children, so its lifetime is ended by renewing
    // it. The status bar and modal layers are not emptied here.
    root().lifetime.renew();
    while (!root().children().empty())
        root().children().back()->takeOffStage(false);
    parts_->animator.dropEnded();
    parts_->freeRemoved();
}

} // namespace platform
