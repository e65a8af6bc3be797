#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/ui/component.h"

namespace fuvo {

struct CallToAction {
    std::string title;
    std::string description;
    std::string button_label;
    std::function<void()> touchCallback; ///< The prompt can outlive its opener: wrap this in `lifetime.guard`.
    std::string filename;
    std::optional<std::string> icon; ///< A glyph, for want of a picture.
    platform::Milliseconds delay{0};
    bool fit = false; ///< The background is only as high as the content.
};

/// A white page with one button, which fades in after a delay. Hand it to `insertOverlay`.
class CallToActionPopup : public Component {
public:
    using Options = CallToAction;

    CallToActionPopup(platform::Placement placement, ui_framework::Ui& toolkit, Options options);

private:
    void accept();

    std::function<void()> touchCallback_;
    bool isLeaving_ = false;
};

} // namespace fuvo
