#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/display/group.h"
#include "platform/display/text.h"

namespace platform {

enum class InputType { text, email, number, decimal, phone, url };

struct TextFieldEvent {
    enum class Phase { began, editing, submitted, ended };

    Phase phase = Phase::began;
    std::string text;
    std::string oldText;
    std::string newCharacters;
};

/// One line of keyboard entry, with no background of its own. At most one field has the keyboard.
class TextField : public Container {
public:
    struct Options {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        std::string font;
        double fontSize = 16;
        Align align = Align::left;
        Color color = black;
        InputType inputType = InputType::text;
        bool isSecure = false;
    };

    TextField(Placement placement, const Options& options);

    [[nodiscard]] const std::string& text() const;

    /// Puts the cursor at the end and reports no edit.
    void setText(std::string text);

    /// Takes the keyboard. `began` here, and `ended` in the field that had it, are reported later, never in the call.
    void focus();
    [[nodiscard]] bool hasFocus() const;

    Handle onEdit(std::function<void(const TextFieldEvent&)> listener);
};

} // namespace platform
