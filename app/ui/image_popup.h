#pragma once

#include "app/ui/component.h"

namespace fuvo {

/// One picture, as wide as the screen, over a dimmed screen. Any touch removes it. Its opener puts it into the overlay
/// layer.
class ImagePopup : public platform::Group {
public:
    using Options = RemotePicture;

    ImagePopup(platform::Placement placement, ui_framework::Ui& ui, const RemotePicture& picture);
};

} // namespace fuvo
