/*
 * Builds a form on a sliding card: a caption, one input for each configured field and a row of two
 * buttons. The constructor fills the stack first and draws the face last, because the face takes
 * its height from the finished stack. `inputs_` and `options_.input` run in parallel, so a
 * position means the same field in both. Both button actions drop the focus first; cancelling then
 * closes before it calls back, while confirming calls back before it closes. Neither callback runs
 * once the owner is gone.
 */
#include "ui_framework/ui/input_popup.h"

#include <stdexcept>

#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"

namespace ui_framework {

using namespace platform;

// The base copies the look and the card settings out of `options` before `options_` takes the rest
// by move. Bases are initialised first, so the move cannot empty them too early.
InputPopup::InputPopup(Placement placement, Ui& ui, Owner owner, InputPopupOptions options)
    : ModalCard(placement, ui.require(Widget::inputPopup), options.look, options.config),
      ui_(ui),
      owner_(std::move(owner)),
      options_(std::move(options))
{
    // The arrival callback below calls `front()` on both lists, which needs an element.
    if (options_.input.empty())
        throw std::invalid_argument("an input popup needs at least one field");

    const TextStyle& heading = isIos() ? ui.theme().fonts.subheading : ui.theme().fonts.title;
    stack().insert(drawCaption(stack(), completed(options_.title, captionStyle(heading.font, heading.fontSize))));
    for (const InputPopupField& field : options_.input)
        drawField(field);
    drawButtons();

    // The card rests above the middle of the screen, which leaves the lower half to the keyboard.
    slideTo(-drawFace(16, {}, {}), [this] {
        if (options_.input.front().setFocus)
            inputs_.front()->setFocus();
    });
}

void InputPopup::drawField(const InputPopupField& field)
{
    InputOptions options{.config = field.config, .placeholder = field.placeholder};
    options.config.width = field.config.width.value_or(contentWidth());
    // The size is read before the push below, so it is this field's own index: the first field
    // captures 0 and submitting it moves the focus to index 1.
    options.config.submittedCalllback = [this, position = inputs_.size()] { focusAfter(position); };
    options.placeholder.text = field.placeholder.text.value_or("your text");

    Input& input = ui_.newInput(stack(), std::move(options));
    inputs_.push_back(&stack().insert(input));
    if (!field.text.empty())
        input.setText(field.text);
}

template <class Signature>
void InputPopup::drawButton(Group& row, const InputPopupButton<Signature>& button, const char* text, double x,
                            void (InputPopup::*action)())
{
    const Screen& screen = ui_.screen;
    const auto press = [this, action] {
        // The card stays on the screen while it slides out, so a press can still arrive after
        // closing has begun; it is dropped here.
        if (!isClosing())
            (this->*action)();
    };
    // The default width is half of the standard card width. With a content width of 360 at one
    // pixel a unit, that is (360 - 64) / 2 = 148, and a card 296 wide puts the two buttons at -74
    // and 74.
    ui_.newButton(row, {.config = {.x = x,
                                   .width = button.width.value_or((screen.contentWidth - screen.toPx(64)) / 2),
                                   .height = button.height.value_or(screen.toPx(isIos() ? 40 : 50)),
                                   .touchCallback = press},
                        .label = {.text = button.text.value_or(text), .color = button.color}})
        .setVisible(button.isActive);
}

void InputPopup::drawButtons()
{
    Group& row = stack().add<Group>();
    drawButton(row, options_.cancel, "Anuluj", -cardWidth() / 4, &InputPopup::cancel);
    drawButton(row, options_.confirm, "Zapisz", cardWidth() / 4, &InputPopup::confirm);
    stack().insert(row);
    if (!options_.lines)
        return;

    // The rules go on the card and not in the stack, so they add nothing to the height that
    // `drawFace` measures. The face is sent to the back later and does not cover them.
    const double thickness = ui_.screen.toPx(1);
    const Color color = ui_.theme().colors.grayDark;
    card().add<Rect>({.y = row.y() - row.height() / 2, .width = cardWidth(), .height = thickness, .fill = color});
    card().add<Rect>({.y = row.y(), .width = thickness, .height = row.height(), .fill = color});
}

// With three fields, positions 0 and 1 hand the focus to 1 and 2. Position 2 has no successor and
// gives the focus up.
void InputPopup::focusAfter(std::size_t position)
{
    if (position + 1 < inputs_.size())
        inputs_[position + 1]->setFocus();
    else
        inputs_[position]->removeFocus();
}

// The popup does not record which input has the focus, so it asks them all.
void InputPopup::dropFocus()
{
    for (Input* input : inputs_)
        input->removeFocus();
}

void InputPopup::cancel()
{
    dropFocus();
    // Closing only starts the slide out, and the popup removes itself when that ends, so
    // `options_` can still be read below.
    close();
    if (!options_.cancel.touchCallback)
        ui_.print("warrning: callback is not configures. a.cancel.config.touchCallback");
    else if (owner_.isAlive())
        options_.cancel.touchCallback();
}

void InputPopup::confirm()
{
    dropFocus();
    // Without a callback the values have nowhere to go, and the popup stays open.
    if (!options_.confirm.touchCallback) {
        ui_.print("warrning: callback is not configures. a.confirm.config.touchCallback");
        return;
    }

    InputPopupValues values;
    // One value is pushed for each accepted input, so `values.size()` is the index of the field at
    // hand. The loop stops at the first required field that is empty and marks that one alone.
    for (Input* input : inputs_) {
        // The text decides, since a phone number typed with blanks reads as no number and is still an answer.
        if (options_.input[values.size()].isRequired && input->getText().empty()) {
            Rect& mark = input->background();
            mark.setFill(Color{1, 0, 0, 0.2});
            mark.setVisible(true);
            // Over the field's face, whose opaque fill in the iOS look would hide it.
            mark.toFront();
            return;
        }
        values.push_back({input->getValue(), input->getText()});
    }
    // The list lives only for this call; a callback that needs it later must copy it.
    if (owner_.isAlive())
        options_.confirm.touchCallback(values);
    close();
}

// The returned reference is good only until the popup has removed itself after closing.
InputPopup& InputPopupModule::create(Owner owner, InputPopupOptions options) const
{
    Overlays& layer = ui.overlayLayer();
    InputPopup& popup = ui.platform.stage.root().add<InputPopup>(ui, std::move(owner), std::move(options));
    layer.insertOverlay(popup);
    return popup;
}

} // namespace ui_framework
