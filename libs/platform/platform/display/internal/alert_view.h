#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/group.h"
#include "platform/display/shape.h"
#include "platform/display/system_ui.h"
#include "platform/display/text.h"
#include "platform/services/system_info.h"

namespace platform {

struct AlertLook;

/// A system alert over a dimmed screen, as Android or iOS draws it.
class AlertView : public Group {
public:
    /// `onPress` gets the button's position, counted from 1.
    AlertView(Placement placement, const SystemInfo& info, const SystemAlert& alert, std::function<void(int)> onPress);

    /// The arrows choose a button and "enter" or "center" presses it, as with a remote control.
    void handleKey(const KeyEvent& event);

private:
    void addParagraph(const std::string& text, std::string_view font, double size, Color color);
    void addButtons(const std::vector<std::string>& labels);
    void addButton(const std::string& label, const Bounds& box, Align align);
    [[nodiscard]] Text::Options buttonText(const std::string& label) const;
    void highlight(std::optional<std::size_t> button);

    const AlertLook& look_;
    double point_;
    double width_;
    double tallestParagraph_;
    std::function<void(int)> onPress_;
    Group* card_ = nullptr;
    double bottom_ = 0;
    std::vector<Rect*> buttons_;
    std::optional<std::size_t> highlighted_;
};

} // namespace platform
