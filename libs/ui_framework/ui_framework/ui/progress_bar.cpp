/*
 * Draws a progress bar as two rectangles, a full-width track and a fill that grows over it from
 * the left edge. The constructor completes the options from the stored defaults of the look and
 * then uses the same setter as later updates, which either jumps to the new width or animates
 * towards it. Changing a style affects only the bars made afterwards.
 */
#include "ui_framework/ui/progress_bar.h"

#include <stdexcept>

#include "ui_framework/ui.h"
#include "ui_framework/ui/inherit.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double inactiveAlpha = 0.8;

// In pixels, whatever the density.
constexpr double sideMargins = 32;
constexpr double trackHeight = 4;
constexpr double startingFillWidth = 1;

// NaN fails both comparisons, so it counts as out of range.
bool isFraction(double value)
{
    return value >= 0 && value <= 1;
}

// transitionTime has no default, so the first fill is immediate unless the options or a set style
// name a time. The other values are all present, which lets the constructor dereference them.
ProgressBarOptions defaults(const Theme& theme, double cornerRadius, Color trackColor)
{
    return {.progress = 0,
            .x = 0,
            .y = 0,
            .width = theme.screen.contentWidth - sideMargins,
            .height = trackHeight,
            .cornerRadius = cornerRadius,
            .progressColor = theme.config.primaryColor,
            .backgroundColor = trackColor};
}

class ProgressBarStyles {
public:
    explicit ProgressBarStyles(const Theme& theme)
        : config_(theme.config),
          android_(defaults(theme, 0, theme.colors.gray)),
          ios_(defaults(theme, theme.screen.toPx(2), theme.colors.grayDark))
    {
    }

    // Without a forced look the config decides, and it is read at each call through the reference.
    ProgressBarOptions& of(std::optional<Look> look) { return phoneLook(look, config_) == Look::ios ? ios_ : android_; }

    ProgressBarOptions complete(ProgressBarOptions options)
    {
        using Bar = ProgressBarOptions;
        inherit(options, of(options.look), &Bar::progress, &Bar::transitionTime, &Bar::x, &Bar::y, &Bar::width,
                &Bar::height, &Bar::cornerRadius, &Bar::progressColor, &Bar::backgroundColor);
        return options;
    }

private:
    const Config& config_;
    ProgressBarOptions android_;
    ProgressBarOptions ios_;
};

} // namespace

ProgressBar::ProgressBar(Placement placement, Ui& ui, Options options) : Group(placement)
{
    options = ui.state<ProgressBarStyles>().complete(options);
    track_ = add<Rect>({.width = *options.width,
                        .height = *options.height,
                        .cornerRadius = *options.cornerRadius,
                        .fill = *options.backgroundColor});
    // Anchored at its left end on the track's left edge, so a change of width moves only the right
    // end.
    fill_ = add<Rect>({.x = -*options.width / 2,
                       .width = startingFillWidth,
                       .height = *options.height,
                       .anchorX = 0,
                       .cornerRadius = *options.cornerRadius,
                       .fill = *options.progressColor});
    // Out-of-range options become 0 here because setProgress would throw. It needs both rectangles
    // to exist already.
    setProgress(isFraction(*options.progress) ? *options.progress : 0, options.transitionTime);
    setPosition(*options.x, *options.y);
}

void ProgressBar::setIsActive(bool isOn)
{
    setAlpha(isOn ? 1 : inactiveAlpha);
}

void ProgressBar::setProgress(double progress, std::optional<Milliseconds> time)
{
    // Checked before anything changes, so a rejected value leaves the fill and a running animation
    // as they were.
    if (!isFraction(progress))
        throw std::invalid_argument("Progress has to be between 0 and 1");

    // An earlier animation would otherwise go on changing the width after this call.
    growth_.cancel();
    // Zero is shown by hiding the fill, whose width is then left alone.
    fill_->setVisible(progress > 0);
    if (progress == 0)
        return;
    // A quarter of a track of 328 is 82.
    const double width = progress * track_->width();
    if (time)
        growth_ = fill_->animate({.width = width, .time = *time});
    else
        fill_->setWidth(width);
}

void ProgressBarModule::set(ProgressBarOptions style)
{
    auto& styles = ui_.state<ProgressBarStyles>();
    // Completed from the very defaults it replaces, so what the style leaves out keeps its present
    // value.
    styles.of(style.look) = styles.complete(style);
}

ProgressBar& Ui::newProgressBar(Group& parent, ProgressBarOptions options)
{
    return parent.add<ProgressBar>(*this, std::move(options));
}

void Ui::setProgressBar(ProgressBarOptions style)
{
    progressBar.set(style);
}

} // namespace ui_framework
