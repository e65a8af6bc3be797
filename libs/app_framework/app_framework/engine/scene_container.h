#pragma once

#include <vector>

#include "app_framework/engine/module_container.h"
#include "app_framework/engine/options.h"
#include "platform/core/ref.h"

namespace app_framework {

class FragmentContainer;

/// A scene's group: its content, and above that its bars and other fixed parts.
class SceneContainer : public ModuleContainer {
public:
    SceneContainer(platform::Placement placement, Director& owner, std::string name, std::any sceneParams, int number);

    platform::Group& sceneGroup;
    platform::Group& uiGroup;
    const int uid;

    /// Ends the moment that another navigation starts, though the scene lives on until that has ended.
    [[nodiscard]] const platform::Lifetime& untilLeft() const { return untilLeft_; }
    [[nodiscard]] bool isCurrent() const { return untilLeft_.isAlive(); }
    [[nodiscard]] bool wasShown() const { return was_shown_; }

    void insertScene(platform::Node& object) { sceneGroup.insert(object); }
    void insertUi(platform::Node& object) { uiGroup.insert(object); }
    /// The sum of the heights of the objects in `uiGroup`.
    [[nodiscard]] double getUiHeight() const;

private:
    friend class Director;

    void addEdgeStrip();

    platform::Lifetime untilLeft_;
    bool was_shown_ = false;
    std::vector<platform::Ref<FragmentContainer>> fragment_index_;
    const platform::Node* edgeStrip_ = nullptr;
};

} // namespace app_framework
