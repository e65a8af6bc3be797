#pragma once

#include <string>

#include "platform/services/files.h"
#include "ui_framework/ui/look.h"

namespace ui_framework {

/// A white picture for tinting: "background.png" is the switch's track, "circle.png" its knob and the slider's.
[[nodiscard]] inline platform::FileName switchPicture(Look look, const std::string& name)
{
    const std::string folder = "libs/ui_framework/ui_framework/images/switch/";
    return {folder + (look == Look::android ? "android/" : "ios/") + name};
}

} // namespace ui_framework
