#include "ui_framework/ui/clock.h"

#include "platform/display/text.h"
#include "platform/services/wall_clock.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/inherit.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr std::chrono::minutes refreshPeriod{1};

struct ClockStyle {
    explicit ClockStyle(const Theme& theme)
        : options{.x = 0,
                  .y = 0,
                  .font = theme.fonts.medium,
                  .fontSize = theme.screen.toPx(30),
                  .color = theme.colors.white}
    {
    }

    ClockOptions options;
};

ClockOptions completed(ClockOptions options, const ClockOptions& style)
{
    using Own = ClockOptions;
    inherit(options, style, &Own::x, &Own::y, &Own::font, &Own::fontSize, &Own::color);
    return options;
}

} // namespace

Clock::Clock(Placement placement, Ui& ui, Options options) : Group(placement)
{
    options = completed(std::move(options), ui.clock.getStyle());
    setPosition(*options.x, *options.y);

    auto& text = add<Text>({.font = *options.font, .fontSize = *options.fontSize, .color = *options.color});
    const auto refresh = [&text, &clock = ui.platform.clock] { text.setText(hoursAndMinutes(clock.localNow())); };
    refresh();
    ui.platform.loop.every(refreshPeriod, text.lifetime, refresh);
}

Clock& ClockModule::create(Group& parent, ClockOptions options) const
{
    return parent.add<Clock>(ui.require(Widget::clock), std::move(options));
}

void ClockModule::setStyle(ClockOptions changes) const
{
    getStyle() = completed(std::move(changes), getStyle());
}

ClockOptions& ClockModule::getStyle() const
{
    return ui.require(Widget::clock).state<ClockStyle>().options;
}

} // namespace ui_framework
