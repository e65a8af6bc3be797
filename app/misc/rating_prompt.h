#pragma once

#include <functional>
#include <string>

#include "app/misc/collaborators.h"
#include "platform/display/group.h"

namespace fuvo {

/// A card with a sad and a happy face that slides to the middle of a dimmed screen. It removes itself when answered.
class RatingPrompt : public platform::Group {
public:
    struct Options {
        std::string appName;
        std::function<void(bool isHappy)> onAnswer;
    };

    RatingPrompt(platform::Placement placement, ui_framework::Ui& ui, Options options);

private:
    void addDimLayer();
    void addTexts(platform::Group& panel, const std::string& appName);
    void addChoice(platform::Group& panel, bool isHappy);

    ui_framework::Ui& ui_;
    std::function<void(bool)> onAnswer_;
};

} // namespace fuvo
