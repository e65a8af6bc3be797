/*
 * Prepares what the order screen shows of the talk with the store and which actions it offers.
 * Messages from both sides are turned into bubbles and merged by time, and the customer's own
 * messages also decide whether cancelling or undoing it is on offer. The results are computed from
 * the order and the given time alone, with nothing kept between calls.
 */
#include "app/scenes/order/order_thread.h"

#include <map>

#include "app/scenes/order/order_state.h"

namespace fuvo {
namespace {

constexpr std::chrono::hours helpPeriod{48};
constexpr auto unseenMark = "● ";
constexpr auto warningMark = "\u26A0\uFE0F ";

// Only the store's messages can be unseen. An unseen warning gets both marks, the dot first. With
// no sender name the whole caption stays empty, the time included.
ThreadEntry entryOf(const OrderMessage& message, const std::string& sender, bool isFromStore, const OrderWording& words)
{
    const bool isUnseen = isFromStore && !message.seen;
    const bool warns = message.tag == message_tags::cancel || message.tag == message_tags::important;
    return {.text = std::string{isUnseen ? unseenMark : ""} + (warns ? warningMark : "") + message.message,
            .sender = sender.empty() ? "" : sender + " | " + words.dateAndTime(message.time),
            .isFromStore = isFromStore,
            .isUnseen = isUnseen};
}

/// Whether the customer's last word on cancelling was to ask for it.
bool asksToCancel(const Order& order)
{
    // Points into the order's own list, so it is good only while that list is unchanged.
    const OrderMessage* latest = nullptr;
    for (const OrderMessage& message : order.messageFromCustomer) {
        const bool isAboutCancelling = message.tag == message_tags::cancel || message.tag == message_tags::undoCancel;
        // The list need not be sorted. With equal times the later entry wins: a request at 10:00
        // followed by its undoing at 10:00 counts as undone.
        if (isAboutCancelling && (!latest || message.time >= latest->time))
            latest = &message;
    }
    return latest && latest->tag == message_tags::cancel;
}

} // namespace

std::vector<ThreadEntry> buildMessageThread(const Order& order, const OrderWording& words)
{
    // A multimap keeps messages that share a time, where a map would drop all but one. Equal times
    // keep the order of insertion, so the store's message comes before the customer's.
    std::multimap<Timestamp, ThreadEntry> byTime;
    for (const OrderMessage& message : order.messageFromStore)
        byTime.emplace(message.time, entryOf(message, storeNameOf(order), true, words));
    for (const OrderMessage& message : order.messageFromCustomer)
        byTime.emplace(message.time, entryOf(message, "Ja", false, words));

    std::vector<ThreadEntry> thread;
    // Only the keys of the map are const, so the entries can be moved out; the map is not used
    // afterwards.
    for (auto& [time, entry] : byTime)
        thread.push_back(std::move(entry));
    return thread;
}

std::vector<OrderOption> optionsOf(const Order& order)
{
    std::vector<OrderOption> options;
    if (order.deliveryType == DeliveryType::sitin && !hasPlaceNumber(order))
        options.push_back(OrderOption::addTableNumber);
    if (order.deliveryType == DeliveryType::room && !hasPlaceNumber(order))
        options.push_back(OrderOption::addRoomNumber);
    // Cancelling is open only until the order leaves the waiting state, and the sheet gets either
    // the request or its undoing, never both.
    if (order.status == OrderStatus::waiting)
        options.push_back(asksToCancel(order) ? OrderOption::undoCancel : OrderOption::cancel);
    return options;
}

bool offersHelp(const Order& order, Timestamp now)
{
    // The end is exclusive: an order completed on Monday at 12:00 offers help until just before
    // 12:00 on Wednesday.
    return !isRunning(order.status) && now < order.completionTime + helpPeriod;
}

} // namespace fuvo
