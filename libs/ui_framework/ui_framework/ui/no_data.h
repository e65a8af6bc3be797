#pragma once

#include "ui_framework/ui/button_styles.h"
#include "ui_framework/ui/notice.h"

namespace ui_framework {

struct NoDataOptions {
    std::optional<Look> look;
    std::string tag; ///< For `ui.removeNoData`.
    NoticeConfig config;
    NoticeImage image;
    std::optional<Caption> icon; ///< A large glyph, drawn when given and the image is off.
    Caption title;
    Caption description;
    std::optional<WidgetButtonOptions> button; ///< Drawn when given.
};

/// What stands where a list or a screen has nothing to show, centred on its origin.
class NoData : public platform::Group {
public:
    using Options = NoDataOptions;

    NoData(platform::Placement placement, Ui& ui, const Options& options);

    [[nodiscard]] platform::Text& title() const { return *title_; }
    [[nodiscard]] platform::Text& description() const { return *description_; }
    [[nodiscard]] platform::Ref<Button> button() const { return button_; }

private:
    platform::Ref<platform::Text> title_;
    platform::Ref<platform::Text> description_;
    platform::Ref<Button> button_;
};

} // namespace ui_framework
