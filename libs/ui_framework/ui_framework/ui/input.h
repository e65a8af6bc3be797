#pragma once

#include <string>

#include "platform/display/shape.h"
#include "ui_framework/ui/input_options.h"
#include "ui_framework/ui/press.h"

namespace ui_framework {

class InputFace;

/// A one-line entry field, centred on its origin. The toolkit draws it; a system text field exists only while it has
/// the focus, and opening one input closes the one that was open.
class Input : public platform::Group {
public:
    using Options = InputOptions;

    Input(platform::Placement placement, Ui& ui, Options options);

    [[nodiscard]] int uid() const { return uid_; }

    /// The touch area, which is hidden until someone wants to mark the input with it.
    [[nodiscard]] platform::Rect& background() const { return touchArea_; }

    /// An inactive input is dimmed and ignores taps, but `setFocus` still opens it.
    void setIsActive(bool isOn);

    void setFocus();
    void press() { setFocus(); }
    void removeFocus();
    [[nodiscard]] bool isFocused() const { return static_cast<bool>(field_); }

    /// An open system field keeps its own text.
    void setText(std::string text);

    void setSubmittedCallback(ValueCallback callback);
    void setRemoveFocusCallback(ValueCallback callback);
    void setSetFocusCallback(std::function<void()> callback);
    void setBeganCallback(EditCallback callback);

    [[nodiscard]] const InputValue& getValue() const { return value_; }

    /// The text as it was typed or set, also in a number field: leading zeros, signs and spaces stay.
    [[nodiscard]] const std::string& getText() const { return text_; }

    /// Shows or hides the remote control's highlight in the TV look.
    void setHover(bool isOn);

private:
    void openField();
    void handleTouch(const platform::TouchEvent& event);
    void handleEdit(const platform::TextFieldEvent& event);
    void showText();
    [[nodiscard]] std::string displayText() const;

    Ui& ui_;
    Options options_;
    int uid_;
    platform::Rect& touchArea_;
    InputFace& face_;
    PressFeedback feedback_;
    platform::Ref<platform::TextField> field_;
    std::string text_;
    InputValue value_;
    Press press_;
};

} // namespace ui_framework
