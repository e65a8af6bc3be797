#pragma once

#include <vector>

#include "app/screen/order_wording.h"

namespace fuvo {

/// One bubble of the talk between the customer and the store.
struct ThreadEntry {
    std::string text;
    std::string sender;
    bool isFromStore = false;
    bool isUnseen = false;
};

/// Both sides' messages, the earliest first.
[[nodiscard]] std::vector<ThreadEntry> buildMessageThread(const Order& order, const OrderWording& words);

enum class OrderOption { addTableNumber, addRoomNumber, undoCancel, cancel };

/// What the options sheet offers.
[[nodiscard]] std::vector<OrderOption> optionsOf(const Order& order);

/// A finished order offers help for two days.
[[nodiscard]] bool offersHelp(const Order& order, Timestamp now);

} // namespace fuvo
