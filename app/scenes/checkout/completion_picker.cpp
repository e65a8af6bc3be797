/*
 * Leads from a kind of completion through lists of dates, days and times to a pick that is written
 * into the form. The times for today need one request and one list. Schedules are fetched first,
 * and the picked one then either settles the date or leads on to repeat days, or to delivery days
 * and their times. Requests are tied to answers_, which is renewed before a new round starts, and
 * hasFailed_ tells how the last finished one ended. After a pick has been handled, onChange_ tells
 * the owner of the form.
 */
#include "app/scenes/checkout/completion_picker.h"

#include <algorithm>

#include "app/app.h"
#include "app/data/requests/orders.h"
#include "app/misc/failure_toast.h"
#include "app/scenes/checkout/checkout_view.h"
#include "app/scenes/checkout/form_texts.h"
#include "platform/display/system_ui.h"

namespace fuvo::checkout {

using ui_framework::SelectItem;

CompletionPicker::CompletionPicker(App& app, CheckoutView& view, const Store& store, OrderForm& form,
                                   std::function<void()> onChange)
    : app_(app), view_(view), store_(store), form_(form), onChange_(std::move(onChange))
{
}

void CompletionPicker::open(const std::vector<CompletionType>& offered)
{
    // A late answer from an earlier round could otherwise open its list over this one.
    cancel();
    // A single kind leaves nothing to choose, so its lists open at once. The form's kind is not
    // written on this path.
    if (offered.size() == 1)
        return follow(offered.front());
    view_.choose(
        "Dostępne opcje", offered, [](CompletionType type) { return SelectItem{.title = titleOf(type)}; },
        [this](CompletionType type) {
            // The form is changed and reported before the next list opens. If the customer leaves
            // that list, the form already holds the new kind, still without a time.
            setCompletionType(form_, type);
            onChange_();
            follow(type);
        });
}

void CompletionPicker::askAgain()
{
    cancel();
    // Has to come before follow, whose request uses the same tag and could be answered with the
    // schedules kept from before.
    app_.api.clearCache(schedulesCacheTag());
    forgetCompletionTime(form_);
    onChange_();
    // The kind outlives forgetCompletionTime, so it can still choose the lists here. Without a
    // kind nothing opens.
    if (form_.selected_completion_type)
        follow(*form_.selected_completion_type);
}

void CompletionPicker::follow(CompletionType type)
{
    // A kind other than these two needs no time, so no list opens for it.
    if (type == CompletionType::today)
        askForTimesToday();
    else if (type == CompletionType::schedule)
        askForSchedules();
}

void CompletionPicker::askForTimesToday()
{
    const auto onTimes = [this](const std::vector<Timestamp>& times) {
        // An empty list is still an answer, so it does not count as a failure; the alert explains
        // it instead.
        hasFailed_ = false;
        if (times.empty())
            return alert("Uwaga", "Zbyt mało czasu aby zaplanować zamówienie");
        // The id comes from the configuration, since these times belong to no schedule that the
        // customer picked. The form's present tag is handed through and written back with the
        // time.
        showTimes("wybierz godzinę", times, app_.config.order_schedule_today_object_id, form_.schedule_tag);
    };
    app_.api.get(requests::getAvailableDeliveryTimesForScheduledOrder, answers_,
                 {.query = {.store_object_id = store_.objectId},
                  .onSuccess = onTimes,
                  .onError = [this] { fail(); },
                  .onAbandoned = [this] { hasFailed_ = true; }});
}

void CompletionPicker::askForSchedules()
{
    // The request layer has told the customer why, and "zamów" must not blame them for the missing date.
    const auto stopWaiting = [this] {
        view_.hideLoader();
        hasFailed_ = true;
    };
    const auto onSchedules = [this](const std::vector<OrderSchedule>& schedules) {
        view_.hideLoader();
        hasFailed_ = false;
        // The answer is kept for the run, and a schedule may expire meanwhile.
        std::vector<OrderSchedule> current = schedules;
        // The moment is read once, so that all schedules are judged by the same one. If none is
        // left, showDates tells the customer.
        std::erase_if(current, [now = app_.platform.clock.now()](const OrderSchedule& schedule) {
            return schedule.hasExpired(now);
        });
        showDates(scheduleItems(current, store_.openingHours, app_.store_clock));
    };
    // Success, error and abandonment each have to hide the loader again, so a new way out of this
    // request needs the same call.
    view_.showLoader();
    app_.api.get(requests::getOrderSchedule, answers_,
                 {.query = {.store_object_id = store_.objectId},
                  .cacheTag = schedulesCacheTag(),
                  .onSuccess = onSchedules,
                  .onError =
                      [this] {
                          view_.hideLoader();
                          fail();
                      },
                  .onAbandoned = stopWaiting});
}

void CompletionPicker::showDates(const std::vector<ScheduleItem>& items)
{
    if (items.empty())
        return alert("Brak terminów", "Niestety nie ma żadnych dostępnych terminów.");
    // A lone repeating schedule goes straight to its days. A lone schedule that does not repeat is
    // still listed, because picking it writes the form, and that should wait for the customer.
    if (items.size() == 1 && items.front().isRepeating())
        return showRepeatDays(items.front());

    const auto describe = [this](const ScheduleItem& item) {
        // For this tag the date depends on the day and time picked later, so the row shows the
        // description alone.
        const std::string date = item.schedule.tag == ScheduleTag::days
                                     ? ""
                                     : app_.temp_helper.timestampToString(item.completion_time, true) + "\n";
        return SelectItem{
            .title = item.schedule.name, .description = date + item.schedule.description, .auto_height = true};
    };
    view_.choose("wybierz datę", items, describe, [this](const ScheduleItem& item) { pickDate(item); });
}

void CompletionPicker::pickDate(const ScheduleItem& item)
{
    // The tag is tested before the repeat range, so a schedule picked from the list that has both
    // asks for its delivery days.
    if (item.schedule.tag == ScheduleTag::days) {
        app_.api.get(requests::getAvailableDeliveryDaysForScheduledOrder, answers_,
                     {.query = {.object_id = item.schedule.objectId},
                      .onSuccess =
                          [this](const std::vector<DeliveryDay>& days) {
                              hasFailed_ = false;
                              showDeliveryDays(days);
                          },
                      .onError = [this] { fail(); },
                      .onAbandoned = [this] { hasFailed_ = true; }});
    } else if (item.isRepeating()) {
        showRepeatDays(item);
    } else {
        completeOnDate(form_, item);
        onChange_();
    }
}

// Each day brings its own times and its own object id. That id, not the one of the schedule picked
// before, ends up in the form.
void CompletionPicker::showDeliveryDays(const std::vector<DeliveryDay>& days)
{
    view_.choose(
        "wybierz date", days, [](const DeliveryDay& day) { return SelectItem{.title = day.name}; },
        [this](const DeliveryDay& day) { showTimes("wybierz godzine", day.times, day.object_id, ScheduleTag::days); });
}

void CompletionPicker::showTimes(std::string title, const std::vector<Timestamp>& times, std::string scheduleObjectId,
                                 ScheduleTag tag)
{
    // The id is moved into the handler, which runs after this method has returned.
    view_.choose(
        std::move(title), times,
        [this](Timestamp time) { return SelectItem{.title = app_.temp_helper.timestampToString(time)}; },
        [this, id = std::move(scheduleObjectId), tag](Timestamp time) {
            completeAt(form_, time, id, tag);
            onChange_();
        });
}

// The item must be repeating, as both callers check, because the maximum is read below without a
// test.
void CompletionPicker::showRepeatDays(const ScheduleItem& item)
{
    std::vector<SelectItem> rows;
    for (const Timestamp day : repeatableDays(item, app_.store_clock)) {
        // The day travels in the row's payload, and onConfirm casts it back to the same type.
        // Change one and the other has to follow, or any_cast throws.
        rows.push_back({.title = app_.temp_helper.timestampToString(day, true),
                        .description = item.schedule.deliveryNote + " lub " + item.schedule.collectNote,
                        .payload = RepeatDay{day}});
    }
    // Holds a copy of the item, since the confirmation comes after this call and the reference may
    // no longer be valid by then.
    const auto onConfirm = [this, item](const ui_framework::SelectChoices& choices) {
        std::vector<RepeatDay> days;
        for (const ui_framework::SelectChoice& choice : choices)
            days.push_back(std::any_cast<RepeatDay>(choice.data.payload));
        // With no day chosen the form stays as it was, though onChange_ still runs.
        completeOnDays(form_, item, std::move(days));
        onChange_();
    };
    // Every day takes the basket's units from the stock again.
    const int maximum = *item.schedule.repeatInformation.maximum;
    // The smaller bound wins: a maximum of 10 with stock for 4 days allows 4. When the stock sets
    // no bound, the schedule's maximum holds.
    const int limit = std::min(maximum, daysInStock(app_.store_basket.getItems()).value_or(maximum));
    view_.showSelect({.config = {.limit_of_selection = limit},
                      .title = {.text = "wybierz dni"},
                      .items = std::move(rows),
                      .confirm = {.isActive = true, .label = {.text = "Wybierz"}, .callback = onConfirm}});
}

void CompletionPicker::fail()
{
    // Reached from onError. An abandoned request sets the flag without this toast, so that the
    // customer is not told twice.
    hasFailed_ = true;
    showFailureToast(app_.ui, app_.strings);
}

std::string CompletionPicker::schedulesCacheTag() const
{
    // The store's id keeps the answers of different stores apart. Asking and clearing both build
    // the tag here, so they cannot drift apart.
    return "getOrderSchedule_" + store_.objectId;
}

void CompletionPicker::alert(std::string title, std::string message)
{
    app_.platform.systemUi.showAlert(answers_,
                                     {.title = std::move(title), .message = std::move(message), .buttons = {"ok"}});
}

} // namespace fuvo::checkout
