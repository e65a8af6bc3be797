// What lies around the director's scenes: its layers, overlays, the input blocker, keys and application events.

#include <ranges>

#include "app_framework/engine/director.h"
#include "app_framework/engine/scene_container.h"
#include "platform/core/event_loop.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/platform.h"

namespace app_framework {

using namespace platform;

namespace {

// A held arrow key is sent four times a second.
constexpr Milliseconds keyRepeatPeriod{250};

Group& newLayer(Stage& stage)
{
    return stage.root().add<Group>();
}

/// It catches touches while it is hit-testable, which it is until the first scene is in place.
Node& newBlocker(Stage& stage)
{
    auto& blocker =
        stage.root().add<Rect>({.width = stage.width(), .height = stage.height(), .anchorX = 0, .anchorY = 0});
    // Not drawn, yet still hit-testable, so it catches touches without covering the picture.
    blocker.setVisible(false);
    blocker.setHitTestable(true);
    blocker.swallowTouches();
    blocker.onWheel([](const WheelEvent&) { return true; });
    return blocker;
}

void closeOverlay(Node& object)
{
    // One that animates out is still drawn, but what the finger holds in it is gone for the customer.
    object.stage().cancelTouchIn(object);
    // An overlay decides for itself how it goes, perhaps after an animation; any other object is
    // removed at once.
    if (auto* overlay = dynamic_cast<ui_framework::Overlay*>(&object))
        overlay->close();
    else
        object.remove();
}

bool bearsTag(const Node& object, const std::string& tag)
{
    // An object that is no Overlay has no tag, so only closing the top one or all of them reaches
    // it.
    const auto* overlay = dynamic_cast<const ui_framework::Overlay*>(&object);
    return overlay && overlay->tag == tag;
}

bool isBackKey(const std::string& keyName)
{
    return keyName == "back" || keyName == "`";
}

std::string toRemoteKey(const std::string& keyName)
{
    // For example, "enter" gives "ok", "`" gives "back" and "up" stays "up".
    if (keyName == "center" || keyName == "enter")
        return "ok";
    return isBackKey(keyName) ? "back" : keyName;
}

SystemEvent toSystemEvent(ApplicationEvent event)
{
    switch (event) {
    case ApplicationEvent::start:
        return SystemEvent::start;
    case ApplicationEvent::suspend:
        return SystemEvent::suspend;
    case ApplicationEvent::resume:
        return SystemEvent::resume;
    case ApplicationEvent::exit:
        break;
    }
    return SystemEvent::exit;
}

} // namespace

// Members are built in the order the class declares them, so that order fixes how the layers are
// stacked: discarded scenes, scenes, overlays, debug objects and last the blocker. Moving a
// declaration would change what covers what.
Director::Director(Platform& phone, Printer& printer, FrameworkConfig config)
    : platform(phone),
      print(printer),
      frameworkConfig(config),
      discardLayer_(newLayer(phone.stage)),
      sceneLayer_(newLayer(phone.stage)),
      overlayLayer_(newLayer(phone.stage)),
      debugLayer_(newLayer(phone.stage)),
      blocker_(newBlocker(phone.stage))
{
    // Scenes that wait here for their removal must not be drawn.
    discardLayer_.setVisible(false);
    listenToPlatform();
}

Director::~Director()
{
    // Ended first, so that the key, event and timer callbacks, which hold this director, are gone
    // before the stage is emptied.
    lifetime.end();
    platform.stage.clear();
}

void Director::listenToPlatform()
{
    platform.stage.keys.subscribe(lifetime, [this](const KeyEvent& event) { return onKey(event); });
    platform.loop.applicationEvents.subscribe(lifetime, [this](ApplicationEvent event) {
        // The params must hold a SystemEvent, because the controller's built-in entry casts to
        // exactly that type.
        runFunction("onSystemEvent", {.params = toSystemEvent(event)});
        if (systemEventCallback_)
            systemEventCallback_(toSystemEvent(event));
    });
    platform.loop.orientationChanges.subscribe(
        lifetime, [this] { runFunction("onSystemEvent", {.params = SystemEvent::onOrientationChange}); });
}

void Director::discard(SceneContainer& scene)
{
    // Out of the scene layer, it no longer appears in scenes() and gets no more calls by name.
    discardLayer_.insert(scene);
    // One frame callback serves all waiting scenes.
    if (discarding_.isActive())
        return;
    // One scene a frame, so that tearing down never costs more than one screen's worth at a time.
    discarding_ = platform.loop.onFrame(lifetime, [this] {
        // The list is a reference and is read again after the removal: with two scenes waiting,
        // each of two frames removes one, and the second also cancels the callback.
        const auto& waiting = discardLayer_.children();
        if (!waiting.empty())
            waiting.front()->remove();
        if (waiting.empty())
            discarding_.cancel();
    });
}

void Director::insertOverlay(Node& overlay)
{
    overlayLayer_.insert(overlay);
}

void Director::removeOverlay(const std::string& tag, bool all)
{
    // Closing an overlay changes the layer's children and may take others with it. The copy keeps
    // the walk valid, and a Ref to a removed overlay tests false.
    const std::vector<Ref<Node>> bottomUp(overlayLayer_.children().begin(), overlayLayer_.children().end());
    if (bottomUp.empty())
        return;
    if (!all && tag.empty())
        return closeOverlay(*bottomUp.back());

    // The caller's tag may be a field of an overlay that is closed in this loop.
    const std::string wanted = tag;
    for (const Ref<Node>& overlay : bottomUp | std::views::reverse) {
        if (overlay && (all || bearsTag(*overlay, wanted)))
            closeOverlay(*overlay);
    }
}

void Director::insertDebug(Node& object)
{
    debugLayer_.insert(object);
}

void Director::lockUi(bool locked)
{
    // Any newer call takes over, so the end of an earlier holder cannot undo a lock that was set
    // after it.
    lockRelease_.cancel();
    isLocked_ = locked;
    // Only the end of a transition frees what the transition blocks.
    if (locked || !isInTransition_)
        isReady_ = !locked;
    blockInput();
}

void Director::lockUiWhile(const Owner& holder)
{
    lockUi(true);
    // Stored after lockUi, which would otherwise cancel it at once. The guard ties the callback to
    // the director's lifetime, as the holder may outlast it.
    lockRelease_ = holder.onEnd(lifetime.guard([this] { lockUi(false); }));
}

void Director::blockInput()
{
    const bool blocks = isInTransition_ || isLocked_;
    // Nothing to do when the state stays the same, as when a lock is released in mid-transition:
    // isLocked_ turns false, but isInTransition_ still blocks.
    if (blocks == blocker_.isHitTestable())
        return;
    // A touch that began while input was blocked was swallowed, and so is the rest of it.
    if (!blocks)
        platform.stage.cancelTouchIn(blocker_);
    blocker_.setHitTestable(blocks);
}

bool Director::isInputFree() const
{
    return !blocker_.isHitTestable();
}

void Director::setOnSystemEventCallback(std::function<void(SystemEvent)> callback)
{
    systemEventCallback_ = std::move(callback);
}

bool Director::onKey(const KeyEvent& event)
{
    if (frameworkConfig.isTv) {
        onRemoteKey(event);
        return true;
    }
    // The back key acts on its release; its press and all other keys are reported as not handled.
    if (event.phase != KeyPhase::up || !isBackKey(event.keyName))
        return false;

    // While input is blocked the back key is swallowed, so it neither navigates nor falls through
    // to the system.
    if (!isInputFree())
        return true;
    // Overlays come first: the scene hears of the back key only when none is left.
    if (overlayLayer_.children().empty())
        runFunction("onAndroidBackButtonPressed");
    else
        removeOverlay();
    return true;
}

void Director::onRemoteKey(const KeyEvent& event)
{
    // Any key event stops the repeat, be it a release or the press of another key.
    keyRepeat_.cancel();
    if (event.phase == KeyPhase::up)
        return;

    const std::string key = toRemoteKey(event.keyName);
    // The key is captured by copy, since the repeat runs long after this call. An arrow held for
    // 600 ms is sent at 0, 250 and 500 ms.
    const auto send = [this, key] { runFunction("onHardwareButtonPressed", {.params = key}); };
    send();
    if (key == "up" || key == "down" || key == "left" || key == "right")
        keyRepeat_ = platform.loop.every(keyRepeatPeriod, lifetime, send);
}

} // namespace app_framework
