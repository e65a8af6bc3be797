#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace app_framework {

/// Moves a TV remote's focus along a fragment's row of items.
class FocusCursor {
public:
    struct Item {
        std::function<void(bool isOn)> setFocus;
        std::function<void()> press;
    };

    /// Called when the cursor leaves by the first item's left side, and for the back key.
    std::function<void()> leftLimit;

    void addItem(Item item) { items_.push_back(std::move(item)); }
    void remote(std::string_view key);

private:
    void leave();
    void setFocus(std::size_t position, bool isOn) const;

    std::vector<Item> items_;
    std::size_t current_ = 0;
    std::size_t last_ = 0;
};

} // namespace app_framework
