/*
 * Builds a phone-style status bar out of plain shapes and one text. The constructor makes
 * everything once, multiplying lengths in points by the display scale kept in `point_`. The icons
 * and the clock stand in a row placed at half the bar's height, so their own y values count from
 * that middle line. Afterwards `showTime` rewrites the clock through the pointer that the
 * constructor stored.
 */
#include "platform/display/internal/status_bar.h"

#include "platform/display/shape.h"

namespace platform {
namespace {

// Lengths are points.
constexpr double tallestWithoutNotch = 30;
constexpr double batteryWidth = 22;
constexpr double batteryHeight = 11;
constexpr double iconGap = 8;
constexpr int signalBars = 4;
constexpr double signalPitch = 4.5;
constexpr Color darkInk{0.1, 0.1, 0.1};
constexpr Color androidScrim{0, 0, 0, 0.3};

} // namespace

StatusBar::StatusBar(Placement placement, const SystemInfo& info, StatusBarStyle style)
    : Group(placement), point_(info.displayScale)
{
    const bool isAndroid = info.platform != OperatingSystem::ios;
    const bool hasScrim = isAndroid && style == StatusBarStyle::standard;
    // Both sides are in pixels: at a scale of 3 the limit is 30 * 3 = 90, so a bar of exactly 90
    // counts as having no notch.
    const bool hasNotch = info.statusBarHeight > tallestWithoutNotch * point_;
    const Color ink = hasScrim || style == StatusBarStyle::lightContent ? white : darkInk;
    const double margin = (hasNotch ? 30 : 16) * point_;

    // Added before the row, so that it lies behind the clock and icons.
    if (hasScrim)
        add<Rect>({.width = info.pixelWidth,
                   .height = info.statusBarHeight,
                   .anchorX = 0,
                   .anchorY = 0,
                   .fill = androidScrim});

    Group& row = add<Group>();
    row.setY(info.statusBarHeight / 2);
    clock_ = &row.add<Text>({.x = margin,
                             .anchorX = 0,
                             .font = std::string{isAndroid ? systemFont : systemFontBold},
                             .fontSize = (hasNotch ? 16 : 13) * point_,
                             .color = ink});
    addBattery(row, info.pixelWidth - margin, ink);
    // Starts 22 + 8 = 30 points left of the battery's right edge, which leaves the gap between the
    // two.
    addSignal(row, info.pixelWidth - margin - (batteryWidth + iconGap) * point_, ink);
}

void StatusBar::showTime(const LocalTime& time)
{
    clock_->setText(hoursAndMinutes(time));
}

void StatusBar::addSignal(Group& row, double right, Color ink)
{
    for (int bar = 0; bar < signalBars; ++bar) {
        // Runs from right to left, tallest first: heights 11, 8.7, 6.4 and 4.1, with right edges
        // 4.5 points apart. The shared y and the anchor at the bottom stand them on one line.
        row.add<Rect>({.x = right - bar * signalPitch * point_,
                       .y = batteryHeight / 2 * point_,
                       .width = 3 * point_,
                       .height = (batteryHeight - bar * 2.3) * point_,
                       .anchorX = 1,
                       .anchorY = 1,
                       .cornerRadius = point_,
                       .fill = ink});
    }
}

void StatusBar::addBattery(Group& row, double right, Color ink)
{
    const double left = right - batteryWidth * point_;
    const Color faint = ink.withAlpha(0.5);
    row.add<Rect>({.x = left,
                   .width = batteryWidth * point_,
                   .height = batteryHeight * point_,
                   .anchorX = 0,
                   .cornerRadius = 3 * point_,
                   .fill = transparent,
                   .stroke = faint,
                   .strokeWidth = point_});
    // Begins 2 points inside the outline and is 22 - 7 = 15 wide, so it stops 5 points short of
    // the right edge.
    row.add<Rect>({.x = left + 2 * point_,
                   .width = (batteryWidth - 7) * point_,
                   .height = (batteryHeight - 4) * point_,
                   .anchorX = 0,
                   .cornerRadius = 1.5 * point_,
                   .fill = ink});
    row.add<Rect>(
        {.x = right + 2 * point_, .width = 1.5 * point_, .height = 4 * point_, .cornerRadius = point_, .fill = faint});
}

} // namespace platform
