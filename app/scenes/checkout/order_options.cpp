/*
 * Narrows fixed lists of kinds, completion times and payment methods to what a store offers. The
 * order in which the lists are written here survives the filtering, so it is both the order of
 * display and, in defaultPayment, the order of preference.
 */
#include "app/scenes/checkout/order_options.h"

namespace fuvo::checkout {

namespace {

template <class Flags, class Option>
std::vector<Option> offeredOf(const Flags& flags, std::initializer_list<Option> all)
{
    std::vector<Option> offered{all};
    std::erase_if(offered, [&flags](Option option) { return !flags.offers(option); });
    return offered;
}

} // namespace

OrderOptions optionsOf(const Store& store)
{
    using enum DeliveryType;
    using enum CompletionType;
    using enum PaymentMethod;
    return {.kinds = offeredOf(store.deliveryType, {delivery, collect, sitin, room}),
            .completions = offeredOf(store.completionType, {asap, today, schedule}),
            .payments = offeredOf(store.paymentMethod, {online, card, cash})};
}

std::optional<PaymentMethod> defaultPayment(const StorePaymentMethods& offered, DeliveryType kind)
{
    using enum PaymentMethod;
    // A store with card and online gives online for delivery but card for sitin. A store that
    // offers no method gives nullopt.
    const auto preferred =
        isServedOnSite(kind) ? offeredOf(offered, {card, cash, online}) : offeredOf(offered, {online, card, cash});
    return preferred.empty() ? std::nullopt : std::optional{preferred.front()};
}

} // namespace fuvo::checkout
