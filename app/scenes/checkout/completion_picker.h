#pragma once

#include <functional>
#include <vector>

#include "app/scenes/checkout/completion.h"
#include "platform/core/lifetime.h"

namespace fuvo {
class App;
class CheckoutView;
} // namespace fuvo

namespace fuvo::checkout {

/// Leads the customer through the lists behind the completion row, and writes their choice into the form.
class CompletionPicker {
public:
    /// `onChange` hears every change of the form.
    CompletionPicker(App& app, CheckoutView& view, const Store& store, OrderForm& form, std::function<void()> onChange);

    void open(const std::vector<CompletionType>& offered);
    /// The chosen time or schedule can no longer be had: drops it, reads the store's schedules anew, and leads the
    /// customer through the lists of the same kind again.
    void askAgain();

    /// Drops the answers that are still awaited, so that no list opens unasked.
    void cancel() { answers_.renew(); }

    /// Whether the last answer that the lists waited for failed, so that no time or date could be offered.
    [[nodiscard]] bool hasFailed() const { return hasFailed_; }

private:
    void follow(CompletionType type);
    void askForTimesToday();
    void askForSchedules();
    void showDates(const std::vector<ScheduleItem>& items);
    void pickDate(const ScheduleItem& item);
    void showDeliveryDays(const std::vector<DeliveryDay>& days);
    void showTimes(std::string title, const std::vector<Timestamp>& times, std::string scheduleObjectId,
                   ScheduleTag tag);
    void showRepeatDays(const ScheduleItem& item);
    /// Tells the customer; the lists stay closed and the form as it was.
    void fail();
    void alert(std::string title, std::string message);
    [[nodiscard]] std::string schedulesCacheTag() const;

    App& app_;
    CheckoutView& view_;
    const Store& store_;
    OrderForm& form_;
    std::function<void()> onChange_;
    platform::Lifetime answers_;
    bool hasFailed_ = false;
};

} // namespace fuvo::checkout
