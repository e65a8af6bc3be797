/*
 * Runs the life of a button: its options are completed from the style, a renderer draws it, and
 * touches are turned into calls of its callback. Construction goes strictly in that order, since
 * drawing needs the completed options and the press feedback needs both the drawn background and
 * the final size. Afterwards the button works from its own completed options. The `Ui` methods at
 * the end are the way in for callers and pass style questions on to the shared `ButtonStyles`.
 */
#include "ui_framework/ui/button.h"

#include <cmath>

#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button_renderers.h"
#include "ui_framework/ui/button_styles.h"
#include "ui_framework/ui/press.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double inactiveAlpha = 0.7;
constexpr double focusAlpha = 0.2;

ButtonOptions resolve(Ui& ui, ButtonOptions given)
{
    // The style goes first because it settles the look, which picks the capitals, and may supply
    // the text. An Android `flat` button without a label thus reads "FLAT", an iOS one "Flat".
    ButtonOptions options = ui.state<ButtonStyles>().complete(std::move(given));
    if (auto& text = options.label.text)
        text = options.look == Look::android ? ui.string_util.upper(*text) : StringUtil::upperFirst(*text);
    return options;
}

// Width and height are dereferenced unchecked: `drawButton` must have run on these options, as it
// fills in both.
PressFeedback::Options feedbackOf(const ButtonConfig& config)
{
    return {.effect = config.touchEffect.value_or(TouchEffect::none),
            .size = {*config.width, *config.height},
            .color = config.touchEffectColor.value_or(black),
            .ripple = config.touchEffectConfig.value_or(RippleSettings{})};
}

} // namespace

// The initialisers rely on the order of the members in the class: `options_`, then `parts_`, then
// `feedback_`.
Button::Button(Placement placement, Ui& ui, Options options)
    : Group(placement),
      ui_(ui),
      options_(resolve(ui, std::move(options))),
      parts_(drawButton(ui, *this, options_)),
      feedback_(ui, *this, background(), feedbackOf(options_.config))
{
    setPosition(options_.config.x.value_or(0), options_.config.y.value_or(0));
    if (options_.config.touchCallback)
        setTouchCallback(options_.config.touchCallback);
}

void Button::touchCallback(const TouchEvent& event) const
{
    options_.config.touchCallback(event);
}

void Button::setTouchCallback(TouchCallback callback)
{
    options_.config.touchCallback = std::move(callback);
    // One listener serves for good. It looks up the stored callback at each touch, so replacing
    // the callback needs no new listener.
    if (touchListener_.isActive())
        return;
    touchListener_ = onTouch([this](const TouchEvent& event) {
        handleTouch(event);
        // Returning true keeps the touch from what lies behind, even when `handleTouch` ignored
        // it.
        return true;
    });
}

void Button::isActive(bool isOn, std::optional<double> alpha)
{
    options_.config.isActive = isOn;
    setAlpha(alpha.value_or(isOn ? 1 : inactiveAlpha));
}

void Button::setIsActive(bool isOn)
{
    ui_.print("legady, use .isActive");
    isActive(isOn);
}

void Button::setBackgroundColor(Color color)
{
    background().setFill(color);
}

// Goes around `handleTouch`, so the distance test and `press_` play no part. The event carries
// just a phase and a target.
void Button::press()
{
    if (!options_.config.touchCallback)
        return;
    feedback_.on();
    touchCallback({.phase = TouchPhase::ended, .target = this});
    feedback_.off();
}

// Focus works through alpha and hover through visibility, so a TV highlight is seen only when it
// is visible and its alpha is above 0.
void Button::setFocus(bool isOn)
{
    background().setAlpha(isOn ? focusAlpha : 0);
}

void Button::setHover(bool isOn)
{
    const ButtonRenderer renderer = *options_.config.renderer;
    if (renderer == ButtonRenderer::flatTv || renderer == ButtonRenderer::standardTv)
        background().setVisible(isOn);
}

void Button::handleTouch(const TouchEvent& event)
{
    if (!isActive() || event.phase == TouchPhase::moved)
        return;
    if (event.phase == TouchPhase::began) {
        press_.begin();
        feedback_.on();
        // With the focus set, the release is delivered here even if the finger has left the
        // button.
        stage().setTouchFocus(this);
        return;
    }
    if (!press_.letsGo(event.phase))
        return;
    feedback_.off();
    stage().setTouchFocus(nullptr);
    // Measures the way from the starting point, not the button's edges. On a button 100 wide and
    // 36 high, a release 40 across and 10 down still counts, one 50 across does not.
    const bool stayed =
        std::abs(event.xStart - event.x) < width() / 2 && std::abs(event.yStart - event.y) < height() / 2;
    // The callback comes last, after feedback and focus are undone, so this method uses nothing of
    // the button once the caller's code has run.
    if (performs(event.phase) && stayed)
        touchCallback(event);
}

Button& Ui::newButton(Group& parent, ButtonOptions options)
{
    return parent.add<Button>(*this, std::move(options));
}

// Gives a reference to the stored style itself, so a later `setButtonStyle` for that style shows
// through it.
const ButtonOptions& Ui::getButtonSettings(ButtonStyle style, std::optional<Look> look)
{
    return state<ButtonStyles>().getSetting(style, look);
}

// Touches only buttons made afterwards, as each button keeps the options it was completed with.
void Ui::setButtonStyle(ButtonOptions changes)
{
    state<ButtonStyles>().setStyle(std::move(changes));
}

} // namespace ui_framework
