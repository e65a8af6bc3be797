/*
 * Stacks a scene's bars above its content, measures them and lets a strip at the left edge drag
 * the whole scene. The strip lives in `uiGroup` with the bars, so `getUiHeight` has to tell it
 * apart by `edgeStrip_`.
 */
#include "app_framework/engine/scene_container.h"

#include "platform/display/shape.h"
#include "platform/display/stage.h"

namespace app_framework {

using namespace platform;

namespace {

constexpr double edgeStripWidth = 24;
constexpr Milliseconds edgeReturnTime{400};

} // namespace

SceneContainer::SceneContainer(Placement placement, Director& owner, std::string name, std::any sceneParams, int number)
    : ModuleContainer(placement, owner, std::move(name), std::move(sceneParams)),
      sceneGroup(add<Group>()),
      uiGroup(add<Group>()),
      uid(number)
{
}

double SceneContainer::getUiHeight() const
{
    double sum = 0;
    for (const Node* object : uiGroup.children()) {
        // The strip is as tall as the stage and would swamp the sum: bars of 60 and 40 give 100.
        if (object != edgeStrip_)
            sum += object->height();
    }
    return sum;
}

void SceneContainer::addEdgeStrip()
{
    auto& strip = uiGroup.add<Rect>({.width = edgeStripWidth, .height = stage().height(), .anchorX = 0, .anchorY = 0});
    edgeStrip_ = &strip;
    strip.toBack();
    strip.setVisible(false);
    strip.setHitTestable(true);
    strip.onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began)
            stage().setTouchFocus(event.target);
        if (stage().touchFocus() != event.target)
            return false;

        if (event.phase == TouchPhase::moved) {
            // A drag from 10 to 110 puts the scene at 100.
            setX(event.x > 0 ? event.x - event.xStart : 0);
        } else if (event.phase != TouchPhase::began) {
            // Any other phase ends the drag, so the focus is freed and the scene glides home.
            stage().setTouchFocus(nullptr);
            animate({.x = 0, .time = edgeReturnTime});
        }
        return true;
    });
}

} // namespace app_framework
