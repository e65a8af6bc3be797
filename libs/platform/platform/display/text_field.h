#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/display/group.h"
#include "platform/display/keyboard.h"
#include "platform/display/shape.h"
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
class TextField : public Container, private KeyboardClient {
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

protected:
    void applySize(std::optional<double> width, std::optional<double> height) override;

private:
    void insertText(std::string_view text) override;
    void edit(EditKey key) override;
    [[nodiscard]] std::string selectedText() const override;
    void onKeyboardChanged(bool hasKeyboard) override;

    bool followTouch(const TouchEvent& event);
    void replaceSelection(const std::string& characters);
    void moveCursor(std::size_t position);
    [[nodiscard]] double offsetOf(std::size_t position) const;
    [[nodiscard]] std::size_t positionAt(double x) const;
    void layOut();

    Options options_;
    Rect& selection_;
    Text& label_;
    Rect& cursor_;
    std::string text_;

    /// In characters. What lies between the two is selected.
    std::size_t cursorPosition_ = 0;
    std::size_t selectionStart_ = 0;

    double scroll_ = 0;
    Signal<void(const TextFieldEvent&)> edits_;
};

} // namespace platform
