/*
 * Draws an input in one of four faces and restyles it as the input opens, closes or changes its
 * text. `InputFace::draw` picks the face by renderer, and the face's constructor lays out
 * background, placeholder and label with the base class's helpers. After that the input calls
 * `setLabel` first and `nativeIsActive` second, an order that matters because floating
 * placeholders look at the label's text. The label is hidden while the system field is open, so
 * the text does not appear twice.
 */
#include "ui_framework/ui/input_face.h"

#include "platform/display/shape.h"
#include "ui_framework/utils/screen.h"
#include "ui_framework/utils/string_util.h"

namespace ui_framework {

using namespace platform;
using namespace std::chrono_literals;

namespace {

/// A face with a rule under its text and a placeholder that floats up out of the way.
class FloatingFace : public InputFace {
protected:
    using InputFace::InputFace;

    void drawRuledTexts(double width, Align align, double thickness)
    {
        drawTexts({.width = width, .align = align}, {.width = width, .align = align});
        // Placed from the label's height, so the texts must be drawn first.
        rule_ = add<Rect>({.y = label_->height() / 2 + screen_.toPx(ruleGap),
                           .width = width,
                           .height = screen_.toPx(thickness),
                           .fill = *options_.line.color});
    }

    void floatPlaceholder(bool isOpen)
    {
        // Reads the label, which therefore has to hold the current text before this is called.
        const bool hasText = !label_->text().empty();
        const bool isRaised = isOpen || hasText;
        const double y = isRaised ? -screen_.toPx(raisedBy) : 0;
        const double fontSize = isRaised ? screen_.toPx(raisedFontSize) : *options_.placeholder.fontSize;

        // A transition still running would go on to overwrite the position and size set below.
        placeholder_->cancelTransitions();
        // With text present the placeholder jumps to its raised place at once. Only an empty input
        // animates: up when it opens, back down when it closes.
        if (hasText) {
            placeholder_->setY(y);
            placeholder_->setFontSize(fontSize);
        } else {
            placeholder_->animate({.y = y, .fontSize = fontSize, .time = 500ms, .easing = Easing::outQuad});
        }
    }

    Ref<Rect> rule_;

private:
    // These three pass through `Screen::toPx` before use, so they follow the screen's scale.
    static constexpr double ruleGap = 9;
    static constexpr double raisedBy = 19;
    static constexpr double raisedFontSize = 11;
};

// Marks the open state with a thicker rule, 2 instead of 1, and with the active colours of rule
// and placeholder.
class AndroidFace final : public FloatingFace {
public:
    AndroidFace(Placement placement, const Screen& screen, const InputOptions& options)
        : FloatingFace(placement, screen, options)
    {
        drawPlainBackground();
        drawRuledTexts(size_.width, *options.config.align, 1);
    }

    void nativeIsActive(bool isOpen) override
    {
        label_->setVisible(!isOpen);
        rule_->setFill(isOpen ? *options_.line.activeColor : *options_.line.color);
        rule_->setHeight(screen_.toPx(isOpen ? 2 : 1));
        placeholder_->setColor(isOpen ? *options_.placeholder.activeColor : *options_.placeholder.color);
        floatPlaceholder(isOpen);
    }
};

// Marks the open state by the rule's opacity, and the remote control's position by a highlight.
// The highlight is added before the texts and so lies behind them.
class TvFace final : public FloatingFace {
public:
    TvFace(Placement placement, const Screen& screen, const InputOptions& options)
        : FloatingFace(placement, screen, options),
          highlight_(add<Rect>({.width = size_.width, .height = size_.height, .cornerRadius = screen.toPx(5)}))
    {
        highlight_.setAlpha(highlightAlpha);
        highlight_.setVisible(false);
        // The margin is taken off on both sides: a face 400 wide with a margin of 20 gets texts
        // and a rule 360 wide.
        drawRuledTexts(size_.width - 2 * *options.config.margin, Align::left, 2);
        rule_->setAlpha(restingRuleAlpha);
    }

    void nativeIsActive(bool isOpen) override
    {
        // Opening and closing both put the highlight out, so it stays off until `setHover(true)`
        // is called again.
        setHover(false);
        label_->setVisible(!isOpen);
        rule_->setAlpha(isOpen ? 1 : restingRuleAlpha);
        floatPlaceholder(isOpen);
    }

    void setHover(bool isOn) override { highlight_.setVisible(isOn); }

private:
    static constexpr double highlightAlpha = 0.2;
    static constexpr double restingRuleAlpha = 0.5;

    Rect& highlight_;
};

/// A face whose placeholder shows only while there is no text.
class HintFace : public InputFace {
public:
    void setLabel(std::string text) override
    {
        // Has to come before the next line, which moves the text away.
        editing(text);
        InputFace::setLabel(std::move(text));
    }

    // Called for each edit while the system field is open. The label is not updated then, so the
    // placeholder has to go by the text passed in.
    void editing(const std::string& text) override { placeholder_->setVisible(text.empty()); }
    void nativeIsActive(bool isOpen) override { label_->setVisible(!isOpen); }

protected:
    using InputFace::InputFace;
};

class AndroidSearchFace final : public HintFace {
public:
    AndroidSearchFace(Placement placement, const Screen& screen, const InputOptions& options)
        : HintFace(placement, screen, options)
    {
        const double inset = screen.toPx(2);
        drawPlainBackground();
        // The label is anchored by its left edge: in a face 300 wide with an inset of 2 it starts
        // at x = -148. The placeholder is as wide as the face and shifted by the inset.
        drawTexts({.x = inset, .width = size_.width}, {.x = -size_.width / 2 + inset, .anchorX = 0});
    }
};

// Marks the open state with the background's active fill and stroke. The background is made in the
// initialiser list, ahead of the texts, so it lies behind them.
class IosFace final : public HintFace {
public:
    IosFace(Placement placement, const Screen& screen, const InputOptions& options)
        : HintFace(placement, screen, options),
          background_(add<Rect>({.width = size_.width,
                                 .height = size_.height,
                                 .cornerRadius = *options.background.cornerRadius,
                                 .fill = *options.background.color,
                                 .stroke = *options.background.strokeColor,
                                 .strokeWidth = *options.background.strokeWidth}))
    {
        // Both texts start here plus their own offset. In a face 300 wide with an inset of 6 this
        // is -144, and an `xOffset` of 4 gives -140.
        const double left = -size_.width / 2 + screen.toPx(6);
        drawTexts({.x = left + *options.placeholder.xOffset, .anchorX = 0},
                  {.x = left + *options.label.xOffset, .anchorX = 0});
        if (!options.icon.text->empty())
            drawIcon(options.icon);
    }

    void nativeIsActive(bool isOpen) override
    {
        const InputBackground& colors = options_.background;
        HintFace::nativeIsActive(isOpen);
        background_.setStroke(isOpen ? *colors.activeStrokeColor : *colors.strokeColor);
        background_.setFill(isOpen ? *colors.activeColor : *colors.color);
    }

private:
    void drawIcon(const InputIcon& icon)
    {
        // Picks the edge that the icon's offset counts from. In a face 300 wide, a right-aligned
        // icon with an `xOffset` of -12 stands at 150 - 12 = 138, and a centred one at -12.
        const double side = icon.align == Align::left ? -1 : icon.align == Align::right ? 1 : 0;
        add<Text>({.text = *icon.text,
                   .x = side * size_.width / 2 + *icon.xOffset,
                   .font = *icon.font,
                   .fontSize = *icon.fontSize,
                   .color = *icon.color});
    }

    Rect& background_;
};

// A template, so that placeholder and label options can both supply font, size and colour.
// Position, width and alignment stay as the face set them, and the part's three fields must be
// filled.
template <class Part>
Text::Options dressed(Text::Options layout, const Part& part)
{
    layout.font = *part.font;
    layout.fontSize = *part.fontSize;
    layout.color = *part.color;
    return layout;
}

} // namespace

InputFace& InputFace::draw(Group& input, const Screen& screen, const InputOptions& options)
{
    // The renderer must be filled in by now. There is no `default` case, so a compiler can point
    // out a renderer added later without a case of its own.
    switch (*options.config.renderer) {
    case InputRenderer::androidSearch:
        return input.add<AndroidSearchFace>(screen, options);
    case InputRenderer::iosDefault:
        return input.add<IosFace>(screen, options);
    case InputRenderer::androidTvDefault:
        return input.add<TvFace>(screen, options);
    case InputRenderer::androidDefault:
        break;
    }
    return input.add<AndroidFace>(screen, options);
}

InputFace::InputFace(Placement placement, const Screen& screen, const InputOptions& options)
    : Group(placement), screen_(screen), options_(options), size_{*options.config.width, *options.config.height}
{
}

void InputFace::setLabel(std::string text)
{
    label_->setText(std::move(text));
}

// The stroke has the colour of the fill, so it does not show as an outline.
void InputFace::drawPlainBackground()
{
    const InputBackground& background = options_.background;
    add<Rect>({.width = size_.width,
               .height = size_.height,
               .fill = *background.color,
               .stroke = *background.color,
               .strokeWidth = *background.strokeWidth});
}

void InputFace::drawTexts(Text::Options placeholderLayout, Text::Options labelLayout)
{
    placeholderLayout.text = StringUtil::upperFirst(*options_.placeholder.text);
    placeholder_ = add<Text>(dressed(std::move(placeholderLayout), options_.placeholder));
    // Cuts a long label off at the input's edges. The placeholder stays outside this container, so
    // a floating face can raise it without it being cut.
    auto& clip = add<Container>({.width = size_.width, .height = size_.height});
    label_ = clip.add<Text>(dressed(std::move(labelLayout), options_.label));
}

} // namespace ui_framework
