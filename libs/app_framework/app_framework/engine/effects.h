#pragma once

#include <functional>

#include "app_framework/engine/options.h"

namespace platform {
class Node;
}

namespace app_framework {

struct SceneChange {
    platform::Node& entering;
    platform::Node* leaving; ///< Null for the first scene.
    std::chrono::milliseconds time;
    bool isIos;
    std::function<void()> onEnd;
};

/// Moves one scene in and the other out. `onEnd` runs inside the call when there is nothing to wait for.
void playEffect(Effect effect, const SceneChange& change);

} // namespace app_framework
