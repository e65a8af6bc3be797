/*
 * Turns remote keys into focus changes along a list of items: `current_` moves first, then the end
 * of `remote` lights the new item and unlights the one at `last_`.
 */
#include "app_framework/engine/focus_cursor.h"

namespace app_framework {

void FocusCursor::remote(std::string_view key)
{
    if (key == "left") {
        if (current_ > 0)
            --current_;
        else if (leftLimit)
            leave();
    } else if (key == "right") {
        if (current_ == last_)
            setFocus(current_, true);
        // Adding to the index instead of subtracting from the size keeps an empty list from
        // wrapping below zero.
        if (current_ + 1 < items_.size())
            ++current_;
    } else if (key == "ok" || key == "enter" || key == "center") {
        if (current_ < items_.size() && items_[current_].press)
            items_[current_].press();
    } else if ((key == "back" || key == "b") && leftLimit) {
        leave();
    }

    if (current_ != last_) {
        setFocus(current_, true);
        setFocus(last_, false);
        last_ = current_;
    }
}

void FocusCursor::leave()
{
    leftLimit();
    // Equal indices stop the end of `remote` from reporting a move as well.
    current_ = last_ = 0;
    setFocus(0, false);
}

void FocusCursor::setFocus(std::size_t position, bool isOn) const
{
    if (position < items_.size() && items_[position].setFocus)
        items_[position].setFocus(isOn);
}

} // namespace app_framework
