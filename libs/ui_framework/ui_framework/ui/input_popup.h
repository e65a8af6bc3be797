#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui_framework/ui/input.h"
#include "ui_framework/ui/modal_card.h"

namespace ui_framework {

struct InputPopupField {
    InputConfig config; ///< The popup replaces its submitted callback.
    InputPlaceholder placeholder;
    std::string text; ///< The value that the field starts with.
    bool isRequired = false;
    bool setFocus = true; ///< Honoured for the first field only.
};

/// What one field held when the popup was confirmed.
struct InputPopupValue {
    InputValue value;
    std::string text; ///< As typed, also in a number field.
};

using InputPopupValues = std::vector<InputPopupValue>;

template <class Signature>
struct InputPopupButton {
    bool isActive = true; ///< An inactive button is hidden and keeps its place.
    std::optional<std::string> text;
    std::optional<platform::Color> color;
    std::optional<double> width;
    std::optional<double> height;
    std::function<Signature> touchCallback;
};

struct InputPopupOptions {
    std::optional<Look> look;
    ModalCardConfig config;
    Caption title;
    std::vector<InputPopupField> input; ///< At least one.
    bool lines = false;
    InputPopupButton<void()> cancel;                         ///< Calls back after the popup has begun to close.
    InputPopupButton<void(const InputPopupValues&)> confirm; ///< Calls back before; the popup closes all the same.
};

/// A small form on a card. Confirming is refused while a required field is empty.
class InputPopup : public ModalCard {
public:
    InputPopup(platform::Placement placement, Ui& ui, platform::Owner owner, InputPopupOptions options);

private:
    void drawField(const InputPopupField& field);
    void drawButtons();
    template <class Signature>
    void drawButton(platform::Group& row, const InputPopupButton<Signature>& button, const char* text, double x,
                    void (InputPopup::*action)());
    void focusAfter(std::size_t position);
    void dropFocus();
    void cancel();
    void confirm();

    Ui& ui_;
    platform::Owner owner_;
    InputPopupOptions options_;
    std::vector<Input*> inputs_;
};

} // namespace ui_framework
