/*
 * Runs an entry field that shows drawn text while closed and a system text field while it has the
 * focus. A tap goes through `handleTouch` to `setFocus`, which closes the input that was open and
 * opens this one. The field's events then reach `handleEdit`, which updates `text_` and `value_`
 * before it calls back. `LiveInputs` is the state the inputs of a `Ui` share. Callbacks may close,
 * remove or open inputs, so the code checks `field_`, `open` and `isRemoved()` again after running
 * one.
 */
#include "ui_framework/ui/input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/numbers.h"
#include "platform/core/utf8.h"
#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/input_face.h"
#include "ui_framework/ui/input_styles.h"
#include "ui_framework/ui/press.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double inactiveAlpha = 0.7;

// The model is put in capitals first and a mark may stand anywhere in it, so "sm-a505f" matches
// through "SM-".
bool isSamsungModel(std::string_view model)
{
    const std::string name = utf8::upper(model);
    return std::ranges::any_of(std::array{"GT-", "SAMSUNG", "SCH-", "SHV-", "SM-", "SPH-"},
                               [&](const char* mark) { return name.find(mark) != std::string::npos; });
}

/// What the inputs of one run share.
struct LiveInputs {
    explicit LiveInputs(Ui& ui) : isSamsung(isSamsungModel(ui.device.deviceModel)) {}

    const bool isSamsung;
    // Only grows, so the `uid` taken from it starts at 1 and is not used again after an input is
    // removed.
    int made = 0;
    // Goes up in the constructor and down on removal. At 0 the keyboard focus is dropped, as no
    // input is left to need it.
    int alive = 0;
    Ref<Input> open;
};

// Outer spaces and one leading plus are dropped, so " +5 " gives 5. Text that is no number gives
// an empty string, which keeps it apart from a real 0.
InputValue readNumber(std::string_view text)
{
    text = utf8::trimmed(text, " ");
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const auto number = parseNumber(text);
    return number ? InputValue{*number} : InputValue{std::string{}};
}

Rect& drawTouchArea(Group& parent, const InputOptions& options)
{
    auto& area = parent.add<Rect>({.width = *options.input.width, .height = *options.config.height});
    // Hidden but still hit-testable, so it takes touches without being painted.
    area.setVisible(false);
    area.setHitTestable(true);
    return area;
}

} // namespace

std::string toText(const InputValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    // A double keeps 15 significant digits reliably, and stopping there hides rounding noise: 0.1
    // + 0.2 reads "0.3".
    constexpr int significantDigits = 15;
    return numberText(std::get<double>(value), significantDigits);
}

// Members are initialised in the order of their declaration. `options_` must stay ahead of the
// touch area, the face and the feedback, which read optional fields that `withInputStyle` fills.
Input::Input(Placement placement, Ui& ui, Options options)
    : Group(placement),
      ui_(ui),
      options_(withInputStyle(std::move(options), ui.theme())),
      uid_(++ui.state<LiveInputs>().made),
      touchArea_(drawTouchArea(*this, options_)),
      face_(InputFace::draw(*this, ui.screen, options_)),
      feedback_(ui, *this, touchArea_,
                {.effect = *options_.config.touchEffect, .size = {*options_.config.width, *options_.config.height}})
{
    setPosition(options_.config.x, options_.config.y);
    touchArea_.onTouch([this](const TouchEvent& event) {
        handleTouch(event);
        return true;
    });

    ++ui.state<LiveInputs>().alive;
    onRemoved([this] {
        if (--ui_.state<LiveInputs>().alive == 0)
            stage().dropKeyboardFocus();
    });
}

void Input::setIsActive(bool isOn)
{
    options_.config.isActive = isOn;
    setAlpha(isOn ? 1 : inactiveAlpha);
}

void Input::setFocus()
{
    Ref<Input>& open = ui_.state<LiveInputs>().open;
    // This may be the same input. It then closes, reports its value and opens afresh.
    if (open)
        open->removeFocus();
    // That input's callback may have removed this one, or opened yet another.
    if (isRemoved())
        return;
    if (open)
        open->removeFocus();

    // Set before the callback runs, so that a callback which opens another input finds this one
    // and closes it.
    open = *this;
    openField();
    // Runs a copy, because the callback may replace itself through `setSetFocusCallback` or remove
    // the input.
    if (const auto callback = options_.config.setFocusCalllback)
        callback();
    showText();
}

void Input::removeFocus()
{
    Ref<Input>& open = ui_.state<LiveInputs>().open;
    if (field_) {
        // The field is removed and `open` cleared before the callback, so the callback sees this
        // input as closed and may give the focus to any input.
        field_->remove();
        open = {};
        options_.config.removeFocusCalllback(value_);
        // The callback passed the focus on, and the keyboard must go with it.
        if (open)
            return showText();
    }
    stage().dropKeyboardFocus();
    showText();
}

void Input::setText(std::string text)
{
    text_ = std::move(text);
    // The value is text here even in a number input. After `setText("42")` it is the string "42",
    // and only a submission turns it into the number 42.
    value_ = text_;
    showText();
}

void Input::setSubmittedCallback(ValueCallback callback)
{
    options_.config.submittedCalllback = std::move(callback);
}

void Input::setRemoveFocusCallback(ValueCallback callback)
{
    options_.config.removeFocusCalllback = std::move(callback);
}

void Input::setSetFocusCallback(std::function<void()> callback)
{
    options_.config.setFocusCalllback = std::move(callback);
}

void Input::setBeganCallback(EditCallback callback)
{
    options_.config.beganCallback = std::move(callback);
}

void Input::setHover(bool isOn)
{
    face_.setHover(isOn);
}

void Input::openField()
{
    const InputField& shape = options_.input;
    // With a width of 300, an `xOffset` of 10 and a `margin` of 5 the field is 300 - 20 - 10 = 270
    // wide.
    field_ = add<TextField>({
        .x = *shape.xOffset,
        .width = *shape.width - 2 * *shape.xOffset - 2 * *shape.margin,
        .height = *options_.config.height,
        .font = *options_.label.font,
        .fontSize = *options_.label.fontSize,
        .align = *options_.config.align,
        .color = *options_.label.color,
        .inputType = options_.config.inputType,
        .isSecure = options_.config.isSecure,
    });
    field_->setText(text_);
    field_->onEdit([this](const TextFieldEvent& event) { handleEdit(event); });
    field_->focus();
}

void Input::handleTouch(const TouchEvent& event)
{
    if (!options_.config.isActive || event.phase == TouchPhase::moved)
        return;
    if (event.phase == TouchPhase::began) {
        // A touch on an open input starts no press, so it gives no feedback and does not reopen
        // the field.
        if (isFocused())
            return;
        press_.begin();
        feedback_.on();
        stage().setTouchFocus(&touchArea_);
    } else if (press_.letsGo(event.phase)) {
        feedback_.off();
        stage().setTouchFocus(nullptr);
        // A popup may have opened it while the finger was down.
        if (performs(event.phase) && !isFocused())
            setFocus();
    }
}

void Input::handleEdit(const TextFieldEvent& event)
{
    const InputConfig& config = options_.config;
    if (event.phase == TextFieldEvent::Phase::began) {
        field_->setText(text_);
        config.beganCallback(event);
        return;
    }

    text_ = event.text;
    value_ = text_;
    if (event.phase == TextFieldEvent::Phase::editing) {
        config.edittingCallback(event);
        // The callback may have closed the input. `removeFocus` has then updated the face already.
        if (field_)
            face_.editing(event.text);
        return;
    }
    // Numbers are read only on submission, so half-typed text is never judged. `text_` keeps what
    // was typed: " +5 " stays as it is while `value_` becomes 5.
    if (config.inputType == InputType::number || config.inputType == InputType::decimal)
        value_ = readNumber(text_);
    // Hands out a copy, so a callback that calls `setText` does not change the value it was given.
    config.submittedCalllback(InputValue{value_});
}

void Input::showText()
{
    if (isRemoved())
        return;
    face_.setLabel(displayText());
    face_.nativeIsActive(isFocused());
}

std::string Input::displayText() const
{
    if (!options_.config.isSecure)
        return text_;
    // The closed input copies the spacing of the dots in the system's own field.
    const bool hasTightDots = options_.look == Look::ios || ui_.state<LiveInputs>().isSamsung;
    std::string mask;
    for (std::size_t byte = 0; byte < text_.size(); ++byte)
        mask += hasTightDots ? "\u2022" : "\u2022\u2004";
    return mask;
}

Input& Ui::newInput(Group& parent, InputOptions options)
{
    return parent.add<Input>(*this, std::move(options));
}

} // namespace ui_framework
