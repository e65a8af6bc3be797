#pragma once

#include "ui_framework/ui/button_styles.h"
#include "ui_framework/ui/notice.h"

namespace ui_framework {

struct InfoOptions {
    std::optional<Look> look;
    std::string tag; ///< For `ui.removeInfo`.
    NoticeConfig config;
    NoticeImage image; ///< Drawn when it names a file.
    Caption title;
    Caption description;
    std::optional<WidgetButtonOptions> button; ///< Drawn when given.
};

/// A column that explains something on an otherwise empty area, centred on its origin.
class Info : public platform::Group {
public:
    using Options = InfoOptions;

    Info(platform::Placement placement, Ui& ui, const Options& options);

    /// The defaults of a look.
    [[nodiscard]] static NoticeStyle getSetting(const Ui& ui, Look look, std::optional<double> width = {});

    /// What lies below moves with the new text; the column's top stays where it is.
    void setTitle(std::string text);
    void setDescription(std::string text);

private:
    void layOut();

    Ui& ui_;
    platform::Ref<platform::Picture> image_;
    platform::Ref<platform::Text> title_;
    platform::Ref<platform::Text> description_;
    platform::Ref<Button> button_;
};

} // namespace ui_framework
