#pragma once

#include <string>

#include "ui_framework/ui/input_options.h"

namespace ui_framework {

class Screen;

/// Everything of an input that the toolkit draws: background, placeholder, entered text and rule. There is one kind for
/// each renderer.
class InputFace : public platform::Group {
public:
    /// Draws the face that the completed options name. They must outlive it.
    static InputFace& draw(platform::Group& input, const Screen& screen, const InputOptions& options);

    virtual void setLabel(std::string text);

    /// Switches between the open and the closed appearance. While open, the system's field shows the text.
    virtual void nativeIsActive(bool isOpen) = 0;

    /// Follows each edit.
    virtual void editing(const std::string& /*text*/) {}

    virtual void setHover(bool /*isOn*/) {}

protected:
    InputFace(platform::Placement placement, const Screen& screen, const InputOptions& options);

    void drawPlainBackground();

    /// `layout` gives the place, the width and the alignment of each.
    void drawTexts(platform::Text::Options placeholderLayout, platform::Text::Options labelLayout);

    const Screen& screen_;
    const InputOptions& options_;
    const platform::Size size_;
    platform::Ref<platform::Text> placeholder_;
    platform::Ref<platform::Text> label_;
};

} // namespace ui_framework
