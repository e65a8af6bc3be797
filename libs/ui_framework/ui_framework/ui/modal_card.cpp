/*
 * Forms the base of cards that slide in over a dimmed stage. It holds a layer that swallows
 * touches, a card above it and a stack panel in the card for the content. A derived class fills
 * the stack, calls `drawFace` to put a background and shadow of matching height behind it, and
 * then `slideTo` to bring the card in. `close` moves the card out and removes the whole group when
 * the movement ends.
 */
#include "ui_framework/ui/modal_card.h"

#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/inherit.h"
#include "ui_framework/ui/shadow.h"

namespace ui_framework {

using namespace platform;
using namespace std::chrono_literals;

namespace {

double standardWidth(const Screen& screen)
{
    return screen.contentWidth - screen.toPx(64);
}

// The shadow settings get no default here; `drawFace` settles them.
ModalCardConfig completed(ModalCardConfig config, const Theme& theme, bool isIos)
{
    const ModalCardConfig style{.width = standardWidth(theme.screen),
                                .height = theme.screen.toPx(isIos ? 132 : 150),
                                .cornerRadius = theme.screen.toPx(isIos ? 12 : 4),
                                .color = theme.colors.white};
    inherit(config, style, &ModalCardConfig::width, &ModalCardConfig::height, &ModalCardConfig::cornerRadius,
            &ModalCardConfig::color);
    return config;
}

} // namespace

// The initialisers read earlier members: `config_` needs `isIos_`, and `stack_` needs `card_`.
// Members are initialised in the order of their declaration, so the class must keep that order.
ModalCard::ModalCard(Placement placement, Ui& ui, std::optional<Look> look, ModalCardConfig config)
    : Group(placement),
      ui_(ui),
      isIos_(phoneLook(look, ui.config) == Look::ios),
      config_(completed(config, ui.theme(), isIos_)),
      dimLayer_(add<Rect>({.width = stage().width(), .height = stage().height(), .fill = black})),
      card_(add<Group>()),
      stack_(ui.newStackPanel(card_, {.spacing = ui.screen.toPx(8)}))
{
    setPosition(stage().centerX(), stage().centerY());
    dimLayer_.setAlpha(0);
    // The layer starts at alpha 0 but is to take touches from the start, which keeps what lies
    // beneath from being pressed during the slide.
    dimLayer_.setHitTestable(true);
    dimLayer_.swallowTouches();
}

void ModalCard::close()
{
    // A second call returns here, so the slide out and the removal are started only once.
    if (std::exchange(isClosing_, true))
        return;
    // The slide in may still be running and would work on the same `y` and alpha.
    card_.cancelTransitions();
    dimLayer_.cancelTransitions();
    // The group sits at the stage's centre, so half the stage height is its lower edge. A stage
    // 640 high and a configured height of 150 give a target of 320 + 150 = 470.
    card_.animate(
        {.y = stage().height() / 2 + *config_.height, .time = 300ms, .easing = Easing::inQuad, .onComplete = [this] {
             remove();
         }});
    // The fade is shorter than the slide, so it is over before the group is removed.
    dimLayer_.animate({.alpha = 0, .time = 200ms});
}

void ModalCard::setIsActive(bool isOn)
{
    setAlpha(isOn ? 1 : 0.8);
}

// It follows the standard width even if the card was configured with another. A content width of
// 360 at one pixel a unit gives 296 - 30 = 266.
double ModalCard::contentWidth() const
{
    return standardWidth(ui_.screen) - ui_.screen.toPx(30);
}

Caption ModalCard::captionStyle(const std::string& font, double fontUnits) const
{
    return {.text = "title",
            .font = font,
            .fontSize = ui_.screen.toPx(fontUnits),
            .color = ui_.theme().colors.black,
            .width = contentWidth(),
            .align = isIos_ ? Align::center : Align::left};
}

// Call it once the stack is filled, since later content would not be counted. With a stack 200
// high, a margin of 16 and one pixel a unit, the face runs from -8 to 208. The height is returned
// so that the caller can place the card by it.
double ModalCard::drawFace(double marginUnits, std::optional<double> shadowWidth, std::optional<double> shadowAlpha)
{
    const double top = -ui_.screen.toPx(8);
    const double height = stack_.height() + ui_.screen.toPx(marginUnits);
    card_
        .add<Rect>({.y = top,
                    .width = cardWidth(),
                    .height = height,
                    .anchorY = 0,
                    .cornerRadius = *config_.cornerRadius,
                    .fill = *config_.color})
        .toBack();

    ShadowOptions options{.width = cardWidth(), .height = height, .radius = *config_.cornerRadius};
    // The card's own setting comes first, then the caller's argument; for the alpha, the default
    // of `ShadowOptions` comes last.
    options.strokeWidth = config_.shadowStrokeWidth ? config_.shadowStrokeWidth : shadowWidth;
    options.startAlpha = config_.shadowStartAlpha.value_or(shadowAlpha.value_or(options.startAlpha));
    Shadow& shadow = ui_.newShadow(card_, options);
    shadow.setAnchorY(0);
    shadow.setY(top + shadow.strokeWidth() / 2);
    // Sent back after the face, the shadow ends up behind it.
    shadow.toBack();
    return height;
}

// `y` is measured from the stage's centre, and negative values lie above it.
void ModalCard::slideTo(double y, std::function<void()> onArrived)
{
    card_.animate({.y = y, .time = 300ms, .easing = Easing::outQuad, .onComplete = std::move(onArrived)});
    dimLayer_.animate({.alpha = 0.1, .time = 300ms});
}

} // namespace ui_framework
