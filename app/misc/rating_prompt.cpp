/*
 * Asks for an opinion of the app on a panel that slides in over a darkening layer, and passes on
 * which of two faces was tapped. The constructor does all the building: first the layer, then the
 * panel with its texts and both choices, and last the animation. After that only the touch
 * handlers act, and the one that is tapped ends the prompt.
 */
#include "app/misc/rating_prompt.h"

#include "platform/display/picture.h"
#include "platform/display/text.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/frame.h"
#include "ui_framework/ui/press.h"

namespace fuvo {
namespace {

using platform::Text;

// The panel's slide and the layer's fade share this time, so they end together.
constexpr platform::Milliseconds openingTime{500};
constexpr double firstDimAlpha = 0.01;
constexpr double dimAlpha = 0.3;

constexpr double panelWidth = 320;
constexpr double panelHeight = 240;
constexpr double titleY = -80;
constexpr double titleSize = 22;
constexpr double appealGap = 4;
constexpr double appealSize = 15;
constexpr platform::Color appealColor{0.2, 0.2, 0.2};

// Faces and captions are placed from their choice's own origin. With the choice at 80, its face
// lies at 40 and its caption at 100 below the panel's origin.
constexpr double choiceX = 64;
constexpr double choiceY = 80;
constexpr double faceY = -40;
constexpr double faceSize = 80;
constexpr double captionY = 20;
constexpr double captionSize = 12;

} // namespace

RatingPrompt::RatingPrompt(platform::Placement placement, ui_framework::Ui& ui, Options options)
    : Group(placement), ui_(ui), onAnswer_(std::move(options.onAnswer))
{
    // With the group's origin in the middle of the screen, a child at 0, 0 is centred.
    setPosition(ui.screen.contentWidth / 2, ui.screen.contentHeight / 2);
    addDimLayer();

    auto& panel = add<Group>();
    ui.newFrame(panel, {.width = ui.screen.toPx(panelWidth), .height = ui.screen.toPx(panelHeight)});
    addTexts(panel, options.appName);
    addChoice(panel, false);
    addChoice(panel, true);

    // The panel starts half a screen below the middle, which puts its origin on the bottom edge,
    // and slides up to 0.
    panel.setY(ui.screen.contentHeight / 2);
    panel.animate({.y = 0, .time = openingTime, .easing = platform::Easing::inSine});
}

void RatingPrompt::addDimLayer()
{
    auto& dim = add<platform::Rect>(
        {.width = ui_.screen.contentWidth, .height = ui_.screen.contentHeight, .fill = platform::black});
    // Touches beside the panel end here and do not reach the screen below.
    dim.swallowTouches();
    dim.setAlpha(firstDimAlpha);
    dim.animate({.alpha = dimAlpha, .time = openingTime});
}

void RatingPrompt::addTexts(Group& panel, const std::string& appName)
{
    const ui_framework::Screen& screen = ui_.screen;
    const auto& title = panel.add<Text>({.text = "Co sądzisz o " + appName + "?",
                                         .y = screen.toPx(titleY),
                                         .font = ui_.fonts.semi_bold,
                                         .fontSize = screen.toPx(titleSize),
                                         .color = platform::black});
    // This text hangs by its top edge from the measured bottom of the title, so the title has to
    // be added first and may change its height freely.
    panel.add<Text>({.text = "Pomóż nam ulepszyć aplikację\nzostawiając opinie",
                     .y = title.boundsInParent().bottom + screen.toPx(appealGap),
                     .width = screen.toPx(panelWidth),
                     .anchorY = 0,
                     .font = ui_.fonts.regular,
                     .fontSize = screen.toPx(appealSize),
                     .align = platform::Align::center,
                     .color = appealColor});
}

void RatingPrompt::addChoice(Group& panel, bool isHappy)
{
    const ui_framework::Screen& screen = ui_.screen;
    auto& choice = panel.add<Group>();
    // The two choices mirror each other, the unhappy one at -64 and the happy one at 64.
    choice.setPosition(isHappy ? screen.toPx(choiceX) : -screen.toPx(choiceX), screen.toPx(choiceY));
    choice.add<platform::Picture>(
        {.file = {isHappy ? "app/images/positive_review.png" : "app/images/negative_review.png"},
         .y = screen.toPx(faceY),
         .width = screen.toPx(faceSize),
         .height = screen.toPx(faceSize)});
    choice.add<Text>({.text = isHappy ? "SUPER" : "słaba",
                      .y = screen.toPx(captionY),
                      .font = ui_.fonts.regular,
                      .fontSize = screen.toPx(captionSize),
                      .color = platform::black});
    choice.onTouch([this, isHappy](const platform::TouchEvent& event) {
        if (ui_framework::performs(event.phase)) {
            // The prompt is taken down before the answer is passed on, so the callback may put up
            // something else in its place. The callback must be set, since calling an empty
            // std::function throws.
            remove();
            onAnswer_(isHappy);
        }
        return true;
    });
}

} // namespace fuvo
