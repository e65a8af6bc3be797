/*
 * Draws a button's background, label, icon, image and shadow with one of eight renderers and
 * settles its size. A short-lived `Painter` works directly on the caller's options. A width of
 * `fitContent` serves as a mark for "not yet known": the renderer draws the content first,
 * measures it, and then widens the background. Shadows come last, because they copy the size of
 * the finished background, and are then sent behind everything else. Whatever size is still open
 * after rendering is read from the group.
 */
#include "ui_framework/ui/button_renderers.h"

#include <algorithm>

#include "ui_framework/ui.h"
#include "ui_framework/ui/shadow.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double highlightAlpha = 0.2;
constexpr double floatingRimWidth = 2;

/// A label or an icon as a text at the button's centre.
template <class Part>
Text::Options centred(const Part& part)
{
    Text::Options text{.text = part.text.value_or(""), .font = part.font.value_or("")};
    // What the part leaves out keeps the default that `Text::Options` brings along.
    text.fontSize = part.fontSize.value_or(text.fontSize);
    text.color = part.color.value_or(text.color);
    return text;
}

/// The same at the part's own place.
template <class Part>
Text::Options placed(const Part& part)
{
    Text::Options text = centred(part);
    text.x = part.x.value_or(0);
    text.y = part.y.value_or(0);
    text.align = part.align.value_or(Align::left);
    return text;
}

// `config_` refers into `options_`, so a width worked out here lands in the caller's options.
// Every renderer has to set `parts_.background`, which `draw` and `drawShadow` dereference.
class Painter {
public:
    Painter(Ui& ui, Group& button, ButtonOptions& options)
        : ui_(ui), button_(button), options_(options), config_(options.config)
    {
    }

    ButtonParts draw()
    {
        render();
        // Some renderers leave the background hidden or at alpha 0, yet it is the area that has to
        // take the touches.
        parts_.background->setHitTestable(true);
        // Catches renderers that do not call `fit`, such as `floating`, whose style gives no width
        // or height. After this both fields hold a value, which the button's feedback depends on.
        if (width() == fitContent)
            config_.width = button_.width();
        if (height() == fitContent)
            config_.height = button_.height();
        return parts_;
    }

private:
    void render()
    {
        // The renderer is dereferenced unchecked, so the options must have been completed from a
        // style.
        switch (*config_.renderer) {
        case ButtonRenderer::standard:
            return standard();
        case ButtonRenderer::icon:
            return icon();
        case ButtonRenderer::androidBack:
            return androidBack();
        case ButtonRenderer::iosBack:
            return iosBack();
        case ButtonRenderer::floating:
            return floating();
        case ButtonRenderer::flatTv:
            return flatTv();
        case ButtonRenderer::standardTv:
            return standardTv();
        case ButtonRenderer::settingsTv:
            return settingsTv();
        }
    }

    void standard()
    {
        limitWidth();
        Shape& background = drawBackground();
        background.setCornerRadius(config_.cornerRadius.value_or(0));
        if (config_.strokeColor) {
            background.setStroke(*config_.strokeColor);
            background.setStrokeWidth(ui_.screen.toPx(1));
        }
        // A given width wraps the label. An open one leaves it on one line, so that `fit` measures
        // its natural width.
        drawWrappedLabel(width() > fitContent ? config_.width : std::nullopt);
        fit(parts_.label->width());
        drawShadow(config_.cornerRadius.value_or(0));
    }

    void icon()
    {
        drawBackground();
        drawBackdrop();
        drawContent();
        // While the width is open the background is just 1 wide, so the width of the group is that
        // of its content. With a given width `fit` does nothing.
        fit(button_.width());
    }

    void androidBack()
    {
        drawBackground();
        parts_.icon = button_.add<Text>(centred(options_.icon));
        fit(parts_.icon->width());
    }

    // Icon and label are laid out from 0 to the right in a row of their own, which is then centred
    // as a whole. With an icon 12 wide, a gap of 4 and a label 40 wide, the label starts at 16 and
    // the row, 56 wide, moves to -28. Here the presence of a text decides what is drawn, not
    // `isActive`.
    void iosBack()
    {
        drawBackground();
        auto& row = button_.add<Group>();
        double labelX = 0;
        if (options_.icon.text) {
            parts_.icon = row.add<Text>(centred(options_.icon));
            parts_.icon->setAnchorX(0);
            labelX = parts_.icon->width() + ui_.screen.toPx(4);
        } else {
            // Only a message: `labelX` stays 0 and the label takes the icon's place.
            warnOfMissingIcon();
        }
        if (options_.label.text) {
            parts_.label = row.add<Text>(centred(options_.label));
            parts_.label->setAnchorX(0);
            parts_.label->setX(labelX);
        }
        row.setX(-row.width() / 2);
        fit(button_.width());
    }

    // The circle's size comes from `radius` alone; a width or height in the options does not
    // change what is drawn.
    void floating()
    {
        const double radius = config_.radius.value_or(0);
        parts_.background = button_.add<Circle>({
            .radius = radius,
            .fill = config_.color.value_or(white),
            .stroke = Gradient{config_.color.value_or(black.withAlpha(0.3)), transparent},
            .strokeWidth = floatingRimWidth,
        });
        parts_.background->setStrokeFeathered(true);
        drawContent();
        drawShadow(radius);
    }

    void flatTv()
    {
        limitWidth();
        drawHighlight();
        parts_.label = button_.add<Text>(centred(options_.label));
        // Must precede the placing of the label, which counts from the left edge: with a width of
        // 160 and a margin of 16 the label starts at -64.
        fit(parts_.label->width());
        parts_.label->setAnchorX(0);
        parts_.label->setX(-width() / 2 + margin());
        drawShadow(config_.cornerRadius.value_or(0));
    }

    // The label is drawn before the highlight because an open width follows from it. Any width up
    // to `fitContent` counts as open, including the 0 that the `standard` TV style sets. A given
    // width of 200 with margins of 16 wraps the label at 168.
    void standardTv()
    {
        limitWidth();
        options_.label.text = ui_.string_util.upper(options_.label.text.value_or(""));
        const bool isFitted = width() <= fitContent;
        drawWrappedLabel(isFitted ? std::nullopt : std::optional{width() - 2 * margin()});
        if (isFitted) {
            const double labelWidth = parts_.label->width();
            // With a minimum of 80 and a margin of 16, a label 60 wide gives 80 + 48 = 128 and one
            // 100 wide gives 148.
            config_.width = (isBelowMinimum(labelWidth) ? *config_.minWidth : labelWidth) + 3 * margin();
        }
        drawHighlight();
        // The highlight was added after the label and would otherwise cover it. The shadow, drawn
        // next, goes further back still.
        parts_.background->toBack();
        drawShadow(config_.cornerRadius.value_or(0));
    }

    void settingsTv()
    {
        parts_.background = button_.add<Rect>({.width = width(), .height = height()});
        parts_.background->setAlpha(0);
        drawIcon();
        if (options_.label.isActive.value_or(false)) {
            drawWrappedLabel(width() > fitContent ? config_.width : std::nullopt);
            // Anchored at its top, so a label of several lines grows downwards, away from the
            // icon.
            parts_.label->setAnchorY(0);
            parts_.label->setPosition(options_.label.x.value_or(0), options_.label.y.value_or(0));
        }
        fit(button_.width());
    }

    Shape& drawBackground()
    {
        parts_.background =
            button_.add<Rect>({.width = width(), .height = height(), .fill = config_.color.value_or(transparent)});
        return *parts_.background;
    }

    // Starts hidden until `Button::setHover` shows it. It is a little lower than the button: 60
    // units on one of 64.
    void drawHighlight()
    {
        parts_.background = button_.add<Rect>(
            {.width = width(), .height = height() - ui_.screen.toPx(4), .cornerRadius = ui_.screen.toPx(5)});
        parts_.background->setVisible(false);
        parts_.background->setAlpha(highlightAlpha);
    }

    void drawWrappedLabel(std::optional<double> wrapWidth)
    {
        Text::Options label = centred(options_.label);
        label.width = wrapWidth;
        label.align = Align::center;
        parts_.label = button_.add<Text>(std::move(label));
    }

    // Has to run before `drawContent`, so that the icon lies on top. It shares the icon's own
    // position.
    void drawBackdrop()
    {
        const ButtonIcon& icon = options_.icon;
        if (!icon.background_color)
            return;
        const Text::Options glyph = placed(icon);
        button_.add<Rect>({
            .x = glyph.x,
            .y = glyph.y,
            .width = icon.background_width.value_or(glyph.fontSize),
            .height = icon.background_height.value_or(glyph.fontSize),
            .cornerRadius = icon.background_radious.value_or(0),
            .fill = *icon.background_color,
        });
    }

    void drawContent()
    {
        drawIcon();
        drawImage();
        // Unlike the icon, a missing label is normal here and goes without a message.
        if (options_.label.isActive.value_or(false))
            parts_.label = button_.add<Text>(placed(options_.label));
    }

    void drawIcon()
    {
        if (options_.icon.isActive.value_or(false))
            parts_.icon = button_.add<Text>(placed(options_.icon));
        else
            warnOfMissingIcon();
    }

    void drawImage()
    {
        const ButtonImage& image = options_.image;
        // The `icon` styles switch the image on without naming a file, so the file is tested too.
        // This also guards the dereference below.
        if (!image.isActive.value_or(false) || image.file.value_or("").empty())
            return;
        parts_.image = button_.add<Picture>({
            .file = {*image.file},
            .x = image.x.value_or(0),
            .y = image.y.value_or(0),
            .width = image.width.value_or(0),
            .height = image.height.value_or(0),
            .tint = image.color.value_or(white),
        });
    }

    // Reads the drawn background, so it has to come after `fit` or any other change of width.
    void drawShadow(double radius)
    {
        const ButtonShadow shadow = config_.shadow.value_or(noShadow);
        if (!shadow.isActive)
            return;
        ui_.newShadow(button_, {.width = parts_.background->width(),
                                .height = parts_.background->height(),
                                .radius = radius,
                                .offset = shadow.offset,
                                .strokeWidth = shadow.strokeWidth})
            .toBack();
    }

    // Bears on a given width only: the `fitContent` mark is 1 and passes through any larger limit
    // unchanged. An empty width becomes that mark here.
    void limitWidth()
    {
        if (config_.maxWidth)
            config_.width = std::min(width(), *config_.maxWidth);
    }

    // Keeps a given width. Otherwise, with a minimum of 36 and a margin of 16, content 10 wide
    // gives 36 + 16 = 52 and content 30 wide gives 30 + 32 = 62. The two rules meet at content 20
    // wide, where both give 52, so the width never jumps.
    void fit(double contentWidth)
    {
        if (width() != fitContent)
            return;
        config_.width = isBelowMinimum(contentWidth) ? *config_.minWidth + margin() : contentWidth + 2 * margin();
        parts_.background->setWidth(width());
    }

    void warnOfMissingIcon() { ui_.print("warrning: icon is required!"); }

    bool isBelowMinimum(double contentWidth) const { return contentWidth + margin() < config_.minWidth.value_or(0); }
    double width() const { return config_.width.value_or(fitContent); }
    double height() const { return config_.height.value_or(fitContent); }
    double margin() const { return config_.margin.value_or(0); }

    Ui& ui_;
    Group& button_;
    ButtonOptions& options_;
    ButtonConfig& config_;
    ButtonParts parts_;
};

} // namespace

ButtonParts drawButton(Ui& ui, Group& button, ButtonOptions& options)
{
    return Painter{ui, button, options}.draw();
}

} // namespace ui_framework
