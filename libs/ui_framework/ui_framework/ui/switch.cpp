#include "ui_framework/ui/switch.h"

#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/inherit.h"
#include "ui_framework/ui/press.h"
#include "ui_framework/ui/shadow.h"
#include "ui_framework/ui/switch_picture.h"
#include "ui_framework/utils/transition_util.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double inactiveAlpha = 0.8;

struct SwitchCounter {
    int made = 0;
};

SwitchOptions androidStyle(const Theme& theme)
{
    const Screen& screen = theme.screen;
    return {.width = screen.toPx(36),
            .height = screen.toPx(14),
            .touch_width = screen.toPx(36),
            .touch_height = screen.toPx(14),
            .cornerRadius = screen.toPx(8),
            .backgroundColorOn = theme.config.primaryColor.withAlpha(0.3),
            .backgroundColorOff = theme.colors.gray,
            .circleColorOn = theme.config.primaryColor,
            .circleColorOff = theme.colors.white,
            .circleRadius = screen.toPx(10),
            .circleSideOffset = 0,
            .strokeWidth = 0};
}

SwitchOptions iosStyle(const Theme& theme)
{
    const Screen& screen = theme.screen;
    return {.width = screen.toPx(52),
            .height = screen.toPx(32),
            .touch_width = screen.toPx(52),
            .touch_height = screen.toPx(32),
            .cornerRadius = screen.toPx(16),
            .backgroundColorOn = theme.colors.green,
            .backgroundColorOff = theme.colors.white,
            .circleColorOn = theme.colors.white,
            .circleColorOff = theme.colors.white,
            .circleRadius = screen.toPx(14),
            .strokeColor = Color::fromBytes(239, 239, 244),
            .strokeWidth = screen.toPx(2)};
}

SwitchOptions resolve(const Theme& theme, SwitchOptions options)
{
    using Own = SwitchOptions;
    const bool isIos = phoneLook(options.look, theme.config) == Look::ios;
    inherit(options, isIos ? iosStyle(theme) : androidStyle(theme), &Own::width, &Own::height, &Own::touch_width,
            &Own::touch_height, &Own::cornerRadius, &Own::backgroundColorOn, &Own::backgroundColorOff,
            &Own::circleColorOn, &Own::circleColorOff, &Own::circleRadius, &Own::circleSideOffset, &Own::strokeColor,
            &Own::strokeWidth);
    if (isIos)
        options.circleSideOffset = options.strokeWidth;
    return options;
}

} // namespace

Switch::Switch(Placement placement, Ui& ui, Options options)
    : Group(placement), options_(resolve(ui.theme(), std::move(options))), id_(++ui.state<SwitchCounter>().made)
{
    draw(ui);
    setPosition(options_.x, options_.y);
    if (options_.touchCallback)
        setTouchCallback(options_.touchCallback);
}

void Switch::isOn(bool isOn)
{
    options_.isOn = isOn;
    showOutline();
    knob_->cancelTransitions();
    knob_->animate({.x = knobPosition(), .time = options_.transitionTime, .easing = Easing::outCubic});
    fade(*track_, "track", *options_.backgroundColorOff, *options_.backgroundColorOn);
    fade(*circle_, "knob", *options_.circleColorOff, *options_.circleColorOn);
}

void Switch::toggle()
{
    isOn(!isOn());
}

void Switch::setTouchCallback(Callback<SwitchEvent> callback)
{
    options_.touchCallback = std::move(callback);
    if (touchListener_.isActive())
        return;
    touchListener_ = onTouch([this](const TouchEvent& event) {
        handleTouch(event);
        return false;
    });
}

void Switch::setIsActive(bool isOn)
{
    options_.isActive = isOn;
    setAlpha(isOn ? 1 : inactiveAlpha);
}

void Switch::draw(Ui& ui)
{
    const Look pictures = phoneLookAndroidFirst(options_.look, ui.config);
    const double radius = *options_.circleRadius;

    auto& touchArea = add<Rect>({.width = *options_.touch_width, .height = *options_.touch_height});
    touchArea.setVisible(false);
    touchArea.setHitTestable(true);

    track_ = add<Picture>({.file = switchPicture(pictures, "background.png"),
                           .width = options_.width,
                           .height = options_.height,
                           .tint = isOn() ? *options_.backgroundColorOn : *options_.backgroundColorOff});
    track_->setHitTestable(true);
    outline_ = add<Rect>({.width = *options_.width,
                          .height = *options_.height,
                          .cornerRadius = *options_.cornerRadius,
                          .fill = transparent,
                          .stroke = options_.strokeColor.value_or(transparent)});
    showOutline();

    knob_ = add<Group>();
    knob_->setX(knobPosition());
    ui.newShadow(*knob_,
                 {.width = 2 * radius, .height = 2 * radius, .radius = radius, .offset = options_.shadowOffset});
    circle_ = knob_->add<Picture>({.file = switchPicture(pictures, "circle.png"),
                                   .width = 2 * radius,
                                   .height = 2 * radius,
                                   .tint = isOn() ? *options_.circleColorOn : *options_.circleColorOff});
}

void Switch::showOutline()
{
    outline_->setStrokeWidth(isOn() || !options_.strokeColor ? 0 : *options_.strokeWidth);
}

void Switch::fade(Shape& part, std::string_view name, Color offColor, Color onColor)
{
    // Each part has its own tag, or the first fade to end would stop the other a frame short.
    const std::string tag = ("switch" + std::to_string(id_)).append(name);
    transition_util::cancel(stage(), tag);
    transition_util::start(part, {.startColor = isOn() ? offColor : onColor,
                                  .endColor = isOn() ? onColor : offColor,
                                  .time = options_.transitionTime,
                                  .tag = tag});
}

double Switch::knobPosition() const
{
    const double reach = *options_.width / 2 - *options_.circleRadius - *options_.circleSideOffset;
    return isOn() ? reach : -reach;
}

void Switch::handleTouch(const TouchEvent& event)
{
    if (event.phase == TouchPhase::began) {
        press_.begin();
        if (options_.isActive)
            stage().setTouchFocus(this);
    } else if (press_.letsGo(event.phase)) {
        if (performs(event.phase)) {
            toggle();
            options_.touchCallback({event, isOn()});
        }
        stage().setTouchFocus(nullptr);
    }
}

Switch& Ui::newSwitch(Group& parent, SwitchOptions options)
{
    return parent.add<Switch>(*this, std::move(options));
}

} // namespace ui_framework
