/*
 * Keeps one line of editable text and draws it with three children: a label, a selection box and a
 * cursor bar. Touches and keyboard calls change `text_` or the two character positions, and each
 * such change ends in `layOut`, which rebuilds what is shown from that state. Edits from the
 * keyboard meet in `replaceSelection`, the one place that reports `editing`. Positions count
 * characters, not bytes, and are turned into distances by measuring the label's text, so the label
 * must be up to date before anything is measured.
 */
#include "platform/display/text_field.h"

#include <algorithm>

#include "platform/core/utf8.h"
#include "platform/display/internal/stage_parts.h"
#include "platform/display/stage.h"

namespace platform {
namespace {

// Rounded up where it is used, so a font size of 16 gives 16 / 14 = 1.14 and a cursor 2 wide.
constexpr double cursorWidthPerFontSize = 1.0 / 14;
constexpr Color selectionColor{0.2, 0.5, 1, 0.3};

/// Whether the phone's keyboard for this type of entry could produce the byte. One line holds no control characters.
bool canBeTyped(char byte, InputType type)
{
    const auto isDigitOr = [byte](std::string_view others) {
        return (byte >= '0' && byte <= '9') || others.find(byte) != std::string_view::npos;
    };
    switch (type) {
    case InputType::number:
        return isDigitOr("-");
    case InputType::decimal:
        return isDigitOr("-.,");
    case InputType::phone:
        return isDigitOr("+-*#() ");
    default:
        // Bytes of multi-byte characters are 0x80 and above. Where `char` is signed they would be
        // negative and fail the comparison without the cast.
        return static_cast<unsigned char>(byte) >= ' ' && byte != '\x7F';
    }
}

// One bullet for each character of the hidden text, so that a position in `text_` is the same
// position in the label.
std::string bullets(std::size_t count)
{
    std::string text;
    while (count-- > 0)
        text += "•";
    return text;
}

} // namespace

TextField::TextField(Placement placement, const Options& options)
    : Container(placement, {options.x, options.y, options.width, options.height}),
      options_(options),
      selection_(add<Rect>({.anchorX = 0, .fill = selectionColor})),
      label_(add<Text>({.anchorX = 0, .font = options.font, .fontSize = options.fontSize, .color = options.color})),
      cursor_(add<Rect>({.anchorX = 0, .fill = options.color}))
{
    // With an anchor of 0 the x of each child is its left edge, which the sums in `layOut` rely
    // on.
    cursor_.setSize(std::ceil(options.fontSize * cursorWidthPerFontSize), label_.height());
    onTouch([this](const TouchEvent& event) { return followTouch(event); });
    onTap([](const TapEvent&) { return true; });
    layOut();
}

const std::string& TextField::text() const
{
    return text_;
}

void TextField::setText(std::string text)
{
    text_ = std::move(text);
    moveCursor(utf8::length(text_));
}

void TextField::focus()
{
    stage().parts().keyboard.giveTo(*this, lifetime);
}

bool TextField::hasFocus() const
{
    return stage().parts().keyboard.client() == this;
}

Handle TextField::onEdit(std::function<void(const TextFieldEvent&)> listener)
{
    return edits_.subscribe(lifetime, std::move(listener));
}

void TextField::applySize(std::optional<double> width, std::optional<double> height)
{
    // The base goes first, because `layOut` reads the new width.
    Container::applySize(width, height);
    layOut();
}

void TextField::onKeyboardChanged(bool hasKeyboard)
{
    // Moving the cursor to where it already is drops the selection, and the layout shows or hides
    // the cursor bar.
    moveCursor(cursorPosition_);
    // The text is read when the timer runs, so the event carries whatever the field holds by then.
    // The timer is tied to the field's lifetime.
    stage().loop().after(Milliseconds{0}, lifetime, [this, hasKeyboard] {
        edits_.emit({hasKeyboard ? TextFieldEvent::Phase::began : TextFieldEvent::Phase::ended, text_, text_});
    });
}

bool TextField::followTouch(const TouchEvent& event)
{
    const double x = contentToLocal({event.x, event.y}).x;
    // A touch puts both ends of the selection under the finger. Later moves shift only
    // `cursorPosition_`, so going down at 2 and dragging to 5 selects three characters. A move
    // counts only while this field still has the touch focus.
    if (event.phase == TouchPhase::began) {
        stage().setTouchFocus(this);
        moveCursor(positionAt(x));
        focus();
    } else if (event.phase == TouchPhase::moved && stage().touchFocus() == this) {
        cursorPosition_ = positionAt(x);
        layOut();
    }
    return stage().touchFocus() == this;
}

void TextField::insertText(std::string_view text)
{
    std::string characters{text};
    // Line breaks turn into spaces before the filter, which would otherwise drop them and join the
    // words: "a\nb" becomes "a b". The number types then drop the space as well.
    std::ranges::replace(characters, '\n', ' ');
    std::erase_if(characters, [this](char byte) { return !canBeTyped(byte, options_.inputType); });
    // When nothing typeable is left, the selection stays and no edit is reported.
    if (!characters.empty())
        replaceSelection(characters);
}

void TextField::edit(EditKey key)
{
    const std::size_t length = utf8::length(text_);
    const bool hasSelection = cursorPosition_ != selectionStart_;
    // With a selection these are its two edges, so left and right step to an edge instead of past
    // it. Without one they are the neighbouring positions. The maximum with 1 keeps the unsigned
    // subtraction from wrapping at position 0.
    const std::size_t before =
        hasSelection ? std::min(cursorPosition_, selectionStart_) : std::max<std::size_t>(cursorPosition_, 1) - 1;
    const std::size_t after =
        hasSelection ? std::max(cursorPosition_, selectionStart_) : std::min(cursorPosition_ + 1, length);

    switch (key) {
    case EditKey::backspace:
    case EditKey::forwardDelete:
        // Deleting without a selection first selects the neighbouring character. At the end of the
        // text in that direction the two positions stay equal, so nothing changes and nothing is
        // reported.
        if (!hasSelection)
            selectionStart_ = key == EditKey::backspace ? before : after;
        if (selectionStart_ != cursorPosition_)
            replaceSelection({});
        break;
    case EditKey::left:
        moveCursor(before);
        break;
    case EditKey::right:
        moveCursor(after);
        break;
    case EditKey::home:
        moveCursor(0);
        break;
    case EditKey::end:
        moveCursor(length);
        break;
    case EditKey::selectAll:
        // Set directly, because `moveCursor` would collapse the selection.
        selectionStart_ = 0;
        cursorPosition_ = length;
        layOut();
        break;
    case EditKey::enter:
        edits_.emit({TextFieldEvent::Phase::submitted, text_, text_});
        break;
    case EditKey::tab:
        break;
    }
}

std::string TextField::selectedText() const
{
    const auto [first, last] = std::minmax(cursorPosition_, selectionStart_);
    // A secure field gives out nothing, even while bullets are selected.
    return options_.isSecure ? std::string{} : std::string{utf8::slice(text_, first, last - first)};
}

void TextField::replaceSelection(const std::string& characters)
{
    const std::size_t first = std::min(cursorPosition_, selectionStart_);
    const std::size_t last = std::max(cursorPosition_, selectionStart_);
    // The old text is needed twice: the kept parts are cut from it, and the event reports it. In
    // "hello" with 1 to 4 selected, inserting "a" joins "h", "a" and "o", and the cursor lands at
    // 2.
    const std::string oldText = text_;
    text_ = std::string{utf8::slice(oldText, 0, first)}.append(characters).append(utf8::slice(oldText, last));
    moveCursor(first + utf8::length(characters));
    // Reported last, so that a listener finds the text, the cursor and the layout already updated.
    edits_.emit({TextFieldEvent::Phase::editing, text_, oldText, characters});
}

void TextField::moveCursor(std::size_t position)
{
    cursorPosition_ = selectionStart_ = position;
    layOut();
}

double TextField::offsetOf(std::size_t position) const
{
    // Measures the label and not `text_`, so that a secure field gets the width of its bullets.
    const std::string prefix{utf8::slice(label_.text(), 0, position)};
    return stage().measure({.text = prefix, .font = options_.font, .fontSize = options_.fontSize}).width;
}

std::size_t TextField::positionAt(double x) const
{
    std::size_t low = 0;
    std::size_t high = utf8::length(text_);
    // Binary search for the gap nearest to x, with the middle of each character as the border.
    // With characters 10 wide, 14 lies left of the second one's middle at 15 and gives position 1,
    // while 16 gives 2.
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (x - label_.x() > (offsetOf(middle) + offsetOf(middle + 1)) / 2)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void TextField::layOut()
{
    label_.setText(options_.isSecure ? bullets(utf8::length(text_)) : text_);

    // A text that is too long slides just enough to keep the cursor in view.
    const double room = std::max(0.0, width() - cursor_.width());
    // Negative when the text is wider than the room.
    const double spare = room - label_.width();
    const double cursorOffset = offsetOf(cursorPosition_);
    // The cursor is in view while its offset lies between `scroll_` and `scroll_` plus the room.
    // With room 100 and the cursor at 130, a scroll of 0 becomes 30; moving the cursor back to 20
    // makes it 20. Without the keyboard the text shows its start.
    scroll_ = hasFocus() ? std::clamp(scroll_, cursorOffset - room, cursorOffset) : 0;
    // Keeps the scroll within the overhang, so no gap opens behind a text that has become shorter.
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, -spare));
    // The box runs from minus half its width to plus half. Alignment matters only while there is
    // spare room, and scrolling only while there is none.
    label_.setX(-width() / 2 + std::max(0.0, spare) * shareOfSpareRoom(options_.align) - scroll_);

    const double selectionOffset = offsetOf(selectionStart_);
    selection_.setX(label_.x() + std::min(cursorOffset, selectionOffset));
    selection_.setSize(std::abs(cursorOffset - selectionOffset), label_.height());
    cursor_.setX(label_.x() + cursorOffset);
    cursor_.setVisible(hasFocus());
}

} // namespace platform
