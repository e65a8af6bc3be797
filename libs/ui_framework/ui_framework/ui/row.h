#pragma once

#include "ui_framework/ui/button.h"
#include "ui_framework/ui/row_options.h"

namespace ui_framework {

/// One line of a list or form, centred on its origin: a title, a description, controls at the right end and a rule.
/// Without a callback it takes no touches; with one it swallows them all and fires however far the finger travelled.
class Row : public platform::Group {
public:
    using Options = RowOptions;

    Row(platform::Placement placement, Ui& ui, Options options);

    // Each is empty when it was not drawn.
    [[nodiscard]] platform::Ref<platform::Text> title() const { return title_; }
    [[nodiscard]] platform::Ref<platform::Text> description() const { return description_; }
    [[nodiscard]] platform::Ref<Switch> switchControl() const { return switch_; }
    [[nodiscard]] platform::Ref<Button> button() const { return button_; }

    /// A row keeps the first callback that it was given.
    void setTouchCallback(TouchCallback callback);
    void setIsActive(bool isOn);

private:
    void drawWithOneControl(platform::Group& content);
    void drawWithActions(platform::Group& content);
    void drawTexts(platform::Group& content, double controlsWidth);
    void drawButton(platform::Group& content, double y);
    platform::Text& drawArrow(platform::Group& parent);
    void drawLine();
    void drawDebugBackground();
    [[nodiscard]] bool hasSwitch() const;
    void handleTouch(const platform::TouchEvent& event);

    Ui& ui_;
    Options options_;
    platform::Ref<platform::Text> title_;
    platform::Ref<platform::Text> description_;
    platform::Ref<Switch> switch_;
    platform::Ref<Button> button_;
    platform::Handle touchListener_;
    Press press_;
};

} // namespace ui_framework
