#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/records/order.h"
#include "platform/core/lifetime.h"

namespace fuvo {

class App;
struct HelpAdvice;
struct UnsentMessage;

/// The customer's ways to reach somebody about an order: a message, a request to cancel or its undoing, help, a call.
///
/// A resume takes the order's screen away from under an open dialog, as when the customer has fetched something to
/// paste from another app. So each dialog keeps this object alive, and what is confirmed in it is still sent.
class OrderContact : public std::enable_shared_from_this<OrderContact> {
public:
    /// `onSent` runs when the store has a message and the customer knows it, unless `screen` has ended by then.
    OrderContact(App& app, OrderPtr order, platform::Owner screen, std::function<void()> onSent);

    void sendMessage();
    void showOptions();
    void showHelpOptions();
    void callStore();

private:
    struct Answer {
        std::string button;
        std::function<void()> action; ///< May be empty.
    };

    void requestCancel();
    void requestUndoCancel();
    void advise(const HelpAdvice& advice);
    void callNumber(const std::string& number);

    /// Without a `confirmation` to show first, a success goes straight to `onSent`.
    void send(std::string message, std::string_view tag, std::string confirmation = {});
    void finish(const std::string& confirmation);
    /// The last of this order's messages with `tag`, or of its requests about cancelling, empty once the store has it.
    [[nodiscard]] UnsentMessage& unsentOf(std::string_view tag);
    void ask(std::string title, std::string message, std::vector<Answer> answers);

    App& app_;
    OrderPtr order_;
    platform::Owner screen_;
    std::function<void()> onSent_;
};

} // namespace fuvo
