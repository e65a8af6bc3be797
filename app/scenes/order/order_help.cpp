/*
 * Turns an order into the title, text and phone number of a piece of help advice. Both public
 * functions go through askTheStore when the store is the one to turn to, and only a delivery with
 * a named provider gets a text of its own. The number in the message is also returned as a
 * separate field, so a caller can use it without reading the text.
 */
#include "app/scenes/order/order_help.h"

#include "app/scenes/order/order_state.h"

namespace fuvo {
namespace {

// Starts with a full stop because it is joined directly to the e-mail address that ends the
// sentence before it.
constexpr auto pleaseCall = ". Zachęcamy do zadzwonienia do restauracji w celu lepszej komunikacji.";

HelpAdvice askTheStore(const Order& order, std::string title, const std::string& reason, const char* ending)
{
    // An order without its store gives empty contact fields here: the text is still built, with
    // gaps after "tel." and "email:", and phoneNumber is empty.
    const StoreAddressInformation store = storeContactOf(order);
    return {std::move(title), reason + " tel. " + store.phone_number + ", email: " + store.email + ending,
            store.phone_number};
}

} // namespace

HelpAdvice handOverAdvice(const Order& order)
{
    if (order.deliveryType != DeliveryType::delivery)
        return askTheStore(order, "Odbiór",
                           "Przy odbiorze własnym skontaktuj się z lokalem w którym zostało złożone zamówienie.",
                           pleaseCall);

    const OrderDeliveryInformation& delivery = order.deliveryInformation;
    // The provider is named only when the order has both its id and its name; if either is empty,
    // the customer is sent to the store instead.
    if (order.deliveryProviderObjectId.empty() || delivery.delivery_provider_name.empty())
        return askTheStore(order, "Dostawa",
                           "Za dostawę odpowiada lokal w którym zostało złożone zamówienie. "
                           "Skontaktuj się z nimi aby rozwiązać problem.",
                           "");

    return {"Dostawa",
            "Za dostawę odpowiada firma " + delivery.delivery_provider_name +
                " skontaktuj się z nimi aby rozwiązać problem. tel. " + delivery.delivery_provider_phone_number,
            delivery.delivery_provider_phone_number};
}

HelpAdvice productAdvice(const Order& order)
{
    return askTheStore(order, "Zamówienie",
                       "Wszelkie problemy z zamówionymi produktami należy kierować bezpośrednio do lokalu "
                       "w którym zostało złożone zamówienie.",
                       pleaseCall);
}

} // namespace fuvo
