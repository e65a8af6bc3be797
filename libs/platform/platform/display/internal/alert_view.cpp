/*
 * Builds an alert as a shade over the whole screen with a card centred on it, then turns touches
 * and keys into button presses. The looks are given in points and multiplied by `point_`, so the
 * layout itself is in pixels. `bottom_` is the running lower edge of the card's content:
 * paragraphs and then buttons are placed at it and push it down, so they must be added in reading
 * order. Touch and keys share one highlighted button, and both report through `onPress_`.
 */
#include "platform/display/internal/alert_view.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace platform {

/// Lengths are points.
struct AlertLook {
    double width;
    double cornerRadius;
    double padding;
    double paragraphGap;
    Color shade;
    Color card;
    Align align;
    double titleSize;
    double messageSize;
    Color messageColor;
    double buttonSize;
    double buttonHeight;
    Color buttonColor;
    bool hasRuledButtons; ///< They fill the card's width between lines, as on iOS; otherwise they gather at the right.
};

namespace {

// `look_` is a reference to one of these two constants, so they must outlive every view.
constexpr AlertLook androidLook{.width = 320,
                                .cornerRadius = 6,
                                .padding = 24,
                                .paragraphGap = 14,
                                .shade = {0, 0, 0, 0.55},
                                .card = white,
                                .align = Align::left,
                                .titleSize = 20,
                                .messageSize = 16,
                                .messageColor = Color::fromBytes(80, 80, 80),
                                .buttonSize = 14,
                                .buttonHeight = 44,
                                .buttonColor = Color::fromBytes(0, 133, 119),
                                .hasRuledButtons = false};

constexpr AlertLook iosLook{.width = 270,
                            .cornerRadius = 14,
                            .padding = 18,
                            .paragraphGap = 5,
                            .shade = {0, 0, 0, 0.35},
                            .card = Color::fromBytes(244, 244, 245),
                            .align = Align::center,
                            .titleSize = 17,
                            .messageSize = 13,
                            .messageColor = black,
                            .buttonSize = 17,
                            .buttonHeight = 44,
                            .buttonColor = Color::fromBytes(0, 122, 255),
                            .hasRuledButtons = true};

constexpr Color titleColor{0.1, 0.1, 0.1};
constexpr Color ruleColor{0, 0, 0, 0.2};
constexpr Color pressedColor{0, 0, 0, 0.1};
// Used only without ruled buttons, at both sides of the buttons and below the last one.
constexpr double buttonMargin = 8;
constexpr double buttonPadding = 12;
// Keeps a short label from making a tiny button; ruled buttons take an equal share of the card as
// their minimum instead.
constexpr double narrowestButton = 56;

} // namespace

// The card's width is capped at 90% of the screen. At a scale of 3 the Android look wants 960
// pixels, which fits a screen 1080 wide but is cut to 648 on one 720 wide. The initializers use
// `look_` and `point_`, so those two must stay declared before the lengths derived from them.
AlertView::AlertView(Placement placement, const SystemInfo& info, const SystemAlert& alert,
                     std::function<void(int)> onPress)
    : Group(placement),
      look_(info.platform == OperatingSystem::ios ? iosLook : androidLook),
      point_(info.displayScale),
      width_(std::min(look_.width * point_, info.pixelWidth * 0.9)),
      tallestParagraph_(info.pixelHeight * 0.55),
      onPress_(std::move(onPress))
{
    // Added before the card, so it lies behind it.
    add<Rect>({.width = info.pixelWidth, .height = info.pixelHeight, .anchorX = 0, .anchorY = 0, .fill = look_.shade});
    card_ = &add<Group>();
    // The background has to come first to lie beneath the words, but its height is known only once
    // everything else is placed, so it is set at the end.
    Rect& background = card_->add<Rect>(
        {.width = width_, .anchorX = 0, .anchorY = 0, .cornerRadius = look_.cornerRadius * point_, .fill = look_.card});

    // Starts one gap short because each paragraph adds a gap above itself. With the Android look
    // that is 24 - 14 = 10 points, and the first paragraph lands at 10 + 14 = 24, the full
    // padding.
    bottom_ = (look_.padding - look_.paragraphGap) * point_;
    addParagraph(alert.title, systemFontBold, look_.titleSize, titleColor);
    addParagraph(alert.message, systemFont, look_.messageSize, look_.messageColor);
    bottom_ += look_.padding * point_;
    addButtons(alert.buttons);

    background.setHeight(bottom_);
    card_->setPosition((info.pixelWidth - width_) / 2, (info.pixelHeight - bottom_) / 2);
}

// An empty text adds neither an object nor a gap, so an alert without a title starts with its
// message at the full padding.
void AlertView::addParagraph(const std::string& text, std::string_view font, double size, Color color)
{
    if (text.empty())
        return;
    Text& paragraph = card_->add<Text>({.text = text,
                                        .x = look_.padding * point_,
                                        .y = bottom_ + look_.paragraphGap * point_,
                                        .width = width_ - 2 * look_.padding * point_,
                                        .anchorX = 0,
                                        .anchorY = 0,
                                        .font = std::string{font},
                                        .fontSize = size * point_,
                                        .align = look_.align,
                                        .color = color});
    // However long the words are, the buttons stay within reach.
    if (paragraph.height() > tallestParagraph_)
        paragraph.setHeight(tallestParagraph_);
    // Read after the height limit is applied, so what follows sits below the shortened paragraph.
    bottom_ = paragraph.y() + paragraph.height();
}

// Serves both for measuring a label and for drawing it, so the width reserved for a button matches
// its font and size.
Text::Options AlertView::buttonText(const std::string& label) const
{
    return {.text = label,
            .font = std::string{look_.hasRuledButtons ? systemFont : systemFontBold},
            .fontSize = look_.buttonSize * point_,
            .color = look_.buttonColor};
}

// Puts the buttons in one row if they fit, otherwise one below another. On an iOS card 270 pixels
// wide at scale 1, two short labels get 135 each and share a row; if one needs 150, the sum of 285
// is too wide and they are stacked.
void AlertView::addButtons(const std::vector<std::string>& labels)
{
    const double margin = look_.hasRuledButtons ? 0 : buttonMargin * point_;
    const double room = width_ - 2 * margin;
    const double height = look_.buttonHeight * point_;

    std::vector<double> widths;
    double rowWidth = 0;
    for (const std::string& label : labels) {
        const double needed = stage().measure(buttonText(label)).width + 2 * buttonPadding * point_;
        const double least =
            look_.hasRuledButtons ? room / static_cast<double>(labels.size()) : narrowestButton * point_;
        rowWidth += widths.emplace_back(std::max(needed, least));
    }

    // The extra pixel absorbs rounding, as when equal shares of the width are added up again.
    if (rowWidth <= room + 1) {
        // The row ends at the right margin. Ruled buttons of equal share fill the card, so theirs
        // starts at the left edge.
        double left = width_ - margin - rowWidth;
        // `left` advances by the width of the button just placed, and the index moves on in the
        // same step.
        for (std::size_t index = 0; index < labels.size(); left += widths[index++])
            addButton(labels[index], {left, bottom_, left + widths[index], bottom_ + height}, Align::center);
        bottom_ += height;
    } else {
        for (const std::string& label : labels) {
            // Stacked buttons ignore the measured widths and take all the room between the
            // margins.
            addButton(label, {margin, bottom_, width_ - margin, bottom_ + height},
                      look_.hasRuledButtons ? Align::center : Align::right);
            bottom_ += height;
        }
    }
    bottom_ += margin;
}

void AlertView::addButton(const std::string& label, const Bounds& box, Align align)
{
    if (look_.hasRuledButtons) {
        const double hairline = point_ / 2;
        card_->add<Rect>(
            {.x = box.center().x, .y = box.top, .width = box.width(), .height = hairline, .fill = ruleColor});
        // The line stands between neighbours, so a button at the card's left edge, as in a stack,
        // has none.
        if (box.left > 1)
            card_->add<Rect>(
                {.x = box.left, .y = box.center().y, .width = hairline, .height = box.height(), .fill = ruleColor});
    }

    // The rectangle is invisible until highlighted, but it takes the touches for the whole box,
    // not just for the label's letters.
    Rect& button = card_->add<Rect>({.x = box.center().x,
                                     .y = box.center().y,
                                     .width = box.width(),
                                     .height = box.height(),
                                     .cornerRadius = look_.cornerRadius * point_,
                                     .fill = transparent});
    Text::Options text = buttonText(label);
    text.x = button.x();
    text.y = button.y();
    text.width = box.width() - buttonPadding * point_;
    text.align = align;
    card_->add<Text>(std::move(text));

    // The index is copied before the button joins the list, so it equals the button's own position
    // there.
    button.onTouch([this, &button, index = buttons_.size()](const TouchEvent& event) {
        if (event.phase == TouchPhase::began)
            stage().setTouchFocus(&button);
        // A press needs both the focus, which is claimed when the touch begins here, and a
        // position inside. A finger that slides off loses the highlight and gets it back on
        // return; lifted outside, it presses nothing.
        const bool isOnButton = stage().touchFocus() == &button && button.contentBounds().contains({event.x, event.y});
        highlight(isOnButton && event.phase != TouchPhase::cancelled ? std::optional{index} : std::nullopt);
        if (isOnButton && event.phase == TouchPhase::ended)
            onPress_(static_cast<int>(index) + 1);
        // The touch is consumed even when it presses nothing.
        return true;
    });
    buttons_.push_back(&button);
}

// Without a value no index compares equal, so all the buttons are cleared.
void AlertView::highlight(std::optional<std::size_t> button)
{
    highlighted_ = button;
    for (std::size_t index = 0; index < buttons_.size(); ++index)
        buttons_[index]->setFill(index == button ? pressedColor : transparent);
}

void AlertView::handleKey(const KeyEvent& event)
{
    const std::string& key = event.keyName;
    // A press counts when the key is released, and only if something is highlighted; the arrows
    // act when pressed down.
    if (event.phase == KeyPhase::up) {
        if (highlighted_ && (key == "enter" || key == "center"))
            onPress_(static_cast<int>(*highlighted_) + 1);
    } else if (key == "right" || key == "down") {
        // The first arrow chooses the first button. After that the choice stops at the last one
        // and does not wrap round.
        highlight(highlighted_ ? std::min(*highlighted_ + 1, buttons_.size() - 1) : 0);
    } else if (key == "left" || key == "up") {
        // An empty optional compares less than any value, so with no choice yet this also lands on
        // the first button.
        highlight(highlighted_ > 0u ? *highlighted_ - 1 : 0);
    }
}

} // namespace platform
