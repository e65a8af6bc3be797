/*
 * Builds a slider from two bars and a knob, and turns drags into a progress from 0 to 1. The width
 * of the fill bar is the stored value: `moveKnob` sets it together with the knob's place, and
 * `progress` reads it back. `handleTouch` follows a drag from its start to its release or
 * cancellation, with `grabOffset_` set for as long as it lasts. The caller hears of the result
 * once, at the release.
 */
#include "ui_framework/ui/slider.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/inherit.h"
#include "ui_framework/ui/press.h"
#include "ui_framework/ui/shadow.h"
#include "ui_framework/ui/switch_picture.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double inactiveAlpha = 0.8;
constexpr double heldKnobScale = 1.5;
/// Pixels: the least that the fill shows, and how far a dragged knob stays inside the track's ends.
constexpr double sliver = 1;

// Both ends count as valid. NaN fails the comparisons and is refused.
bool isProgress(double value)
{
    return value >= 0 && value <= 1;
}

// Fills missing options from the look. `shadowOffset` is left out on purpose of the list below:
// when empty it is passed on, and the shadow picks its own offset.
SliderOptions resolve(const Theme& theme, SliderOptions options)
{
    using Own = SliderOptions;
    const Screen& screen = theme.screen;
    const Look look = phoneLook(options.look, theme.config);
    const bool isIos = look == Look::ios;
    const SliderOptions style{.width = screen.contentWidth - screen.toPx(32),
                              .height = screen.toPx(2),
                              .cornerRadius = screen.toPx(isIos ? 2 : 0),
                              .backgroundColor = isIos ? theme.colors.grayDark : theme.colors.gray,
                              .progressColor = theme.config.primaryColor,
                              .circleColorOn = isIos ? theme.colors.white : theme.config.primaryColor,
                              .circleRadius = screen.toPx(isIos ? 15 : 10),
                              .circleShadow = isIos,
                              .touchEffect = look};
    inherit(options, style, &Own::width, &Own::height, &Own::cornerRadius, &Own::backgroundColor, &Own::progressColor,
            &Own::circleColorOn, &Own::circleRadius, &Own::circleShadow, &Own::touchEffect);
    return options;
}

Rect::Options bar(const SliderOptions& options, Color color)
{
    // Anchored at its left end, so a change of width moves the right end alone, and `fill_.x()`
    // stays the zero point for distances.
    return {.x = -*options.width / 2,
            .width = *options.width,
            .height = *options.height,
            .anchorX = 0,
            .cornerRadius = *options.cornerRadius,
            .fill = color};
}

} // namespace

Slider::Slider(Placement placement, Ui& ui, Options options)
    : Group(placement),
      options_(resolve(ui.theme(), std::move(options))),
      background_(add<Rect>(bar(options_, *options_.backgroundColor))),
      fill_(add<Rect>(bar(options_, *options_.progressColor))),
      circleGroup_(add<Group>())
{
    drawKnob(ui);
    setProgress(isProgress(options_.progress) ? options_.progress : 0);
    setPosition(options_.x, options_.y);
    // The callback is taken out of the options first. `setTouchCallback` returns at once if one is
    // already stored, and the knob would then get no touch handler.
    setTouchCallback(std::exchange(options_.touchCallback, {}));
}

double Slider::progress() const
{
    // Rounds to whole hundredths: a fill of 100 on a track of 288 is 34.7 percent and gives 0.35.
    return roundHalfUp(fill_.width() * 100 / background_.width()) / 100;
}

void Slider::setTouchCallback(Callback<SliderEvent> callback)
{
    if (options_.touchCallback || !callback)
        return;
    options_.touchCallback = std::move(callback);
    circleGroup_.onTouch([this](const TouchEvent& event) { return handleTouch(event); });
}

void Slider::setIsActive(bool isOn)
{
    // The flag is read when a touch begins, so a drag under way is not cut short.
    options_.isActive = isOn;
    setAlpha(isOn ? 1 : inactiveAlpha);
}

void Slider::setProgress(double progress)
{
    if (!isProgress(progress))
        throw std::invalid_argument("Progress has to be between 0 and 1");
    moveKnob(progress * background_.width());
}

void Slider::drawKnob(Ui& ui)
{
    const double radius = *options_.circleRadius;
    const double side = 2 * radius;
    // The shadow is added before the picture so that it lies beneath it. Both sit in
    // `circleGroup_` and move together, while the enlarging of a held knob affects the picture
    // alone.
    if (*options_.circleShadow)
        ui.newShadow(circleGroup_, {.width = side, .height = side, .radius = radius, .offset = options_.shadowOffset});
    circle_ = circleGroup_.add<Picture>({
        .file = switchPicture(phoneLookAndroidFirst(options_.look, ui.config), "circle.png"),
        .width = side,
        .height = side,
        .tint = *options_.circleColorOn,
    });
}

// At distance 0 the fill still shows 1 pixel although the knob stands at the very end. On a track
// of 300 that pixel reads back as progress 0.
void Slider::moveKnob(double distance)
{
    fill_.setWidth(distance > 0 ? distance : sliver);
    circleGroup_.setX(fill_.x() + distance);
}

bool Slider::handleTouch(const TouchEvent& event)
{
    if (event.phase == TouchPhase::began && options_.isActive) {
        // Remembers where on the knob the finger landed, so that the knob does not jump to it.
        // With the knob at -50 and a touch at -47 the offset is 3, and a move to 10 puts the knob
        // at 7.
        grabOffset_ = event.x - circleGroup_.x();
        heldFrom_ = circleGroup_.x() - fill_.x();
        stage().setTouchFocus(&circleGroup_);
        if (options_.touchEffect == Look::android)
            circle_->setScale(heldKnobScale, heldKnobScale);
        return true;
    }
    // No drag is under way, which includes a touch that began while the slider was inactive.
    if (!grabOffset_)
        return false;

    if (event.phase == TouchPhase::moved) {
        const double distance = event.x - *grabOffset_ - fill_.x();
        // On a track of 300 the knob stays between 1 and 299. Rounding still lets a drag reach the
        // full range, as 299 of 300 gives 1.
        moveKnob(std::max(std::min(distance, background_.width() - sliver), sliver));
        return true;
    }
    // A drag that the system cancels chooses nothing: the knob goes back to where the drag found it.
    if (performs(event.phase))
        options_.touchCallback({event, progress()});
    else
        moveKnob(heldFrom_);
    if (circle_) // The callback may have removed the slider.
        circle_->setScale(1, 1);
    stage().setTouchFocus(nullptr);
    // Ends the drag. The callback above runs before this, so `isFocus` is still true while it
    // does.
    grabOffset_.reset();
    return true;
}

Slider& Ui::newSlider(Group& parent, SliderOptions options)
{
    return parent.add<Slider>(*this, std::move(options));
}

} // namespace ui_framework
