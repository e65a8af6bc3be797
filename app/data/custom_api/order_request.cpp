/*
 * Builds the JSON data of the cloud function "order" from a filled-in form and the circumstances
 * of sending it. orderRequest assembles the record, while the helpers write the first messages of
 * the thread, choose the order's code and turn the phone into a number. The table and room checks
 * serve both the messages and the code, so the two read the form alike. No clock is read here: the
 * time and the drawn code come in with the circumstances.
 */
#include "app/data/custom_api/order_request.h"

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "app/data/records/encoders.h"
#include "app/data/records/wire_names.h"
#include "app/misc/helper.h"
#include "app/misc/text_forms.h"

namespace fuvo::custom_api {
namespace {

using namespace std::chrono_literals;

std::string estimate(const OrderForm& form, const std::string& currency)
{
    std::string text = "Szacowana kwota do zapłaty: " + TempHelper::priceDisplayName(form.total_order_cost, currency);
    // Without a delivery price the text ends after the first amount; with costs of 40 and 10 it
    // goes on to name the 10 and a total of 50.
    if (form.delivery_price > 0) {
        text += " + koszt dostawy: " + TempHelper::priceDisplayName(form.delivery_price, currency) +
                ".\nRazem: " + numberText(form.total_order_cost + form.delivery_price);
    }
    return text;
}

/// They are dated just before the order, so that they open its thread.
std::vector<OrderMessage> storeMessages(const OrderForm& form, const OrderCircumstances& circumstances)
{
    if (form.online_payment != false)
        return {};
    const std::string tag{message_tags::message};
    std::vector<OrderMessage> messages;
    if (!form.payment_method_message.empty()) {
        // Two seconds before now for the payment and one for the estimate: sorted by time, these
        // two come in that order, ahead of the customer's messages, which carry now itself.
        messages.push_back(
            {"Płatność przy odbiorze. Forma płatności: " + form.payment_method_message, circumstances.now - 2s, tag});
    }
    if (form.total_order_cost > 0)
        messages.push_back({estimate(form, circumstances.currency), circumstances.now - 1s, tag});
    return messages;
}

bool goesToTable(const OrderForm& form)
{
    return form.selected_delivery_type == DeliveryType::sitin;
}

bool goesToRoom(const OrderForm& form)
{
    // A room order without a room number does not count as one: it gets the drawn code and no room
    // message.
    return form.selected_delivery_type == DeliveryType::room && !form.room_number.empty();
}

std::vector<OrderMessage> customerMessages(const OrderForm& form, Timestamp now)
{
    std::vector<OrderMessage> messages;
    const auto add = [&](std::string text, std::string_view tag) {
        messages.push_back({std::move(text), now, std::string{tag}});
    };
    if (!form.message.empty())
        add(form.message, message_tags::orderNote);
    if (form.asap)
        add("Proszę o szybkie przygotowanie mojego zamówienia.", message_tags::asap);
    // A table number of 0 stands for one not known yet, and the message then promises it for
    // later.
    if (goesToTable(form) && form.table_number != 0)
        add("Numer stolika: " + std::to_string(form.table_number), message_tags::tableNumber);
    else if (goesToTable(form))
        add("Podam numer stolika gdy usiądę", message_tags::tableNumber);
    else if (goesToRoom(form))
        add("Numer pokoju: " + form.room_number, message_tags::roomNumber);
    return messages;
}

std::string orderCode(const OrderForm& form, int drawnCode)
{
    // Table 7 gives "7" whatever code was drawn; the drawn code is for orders that go to neither a
    // table nor a room.
    if (goesToTable(form))
        return std::to_string(form.table_number);
    return goesToRoom(form) ? form.room_number : std::to_string(drawnCode);
}

std::optional<std::uint64_t> phoneAsNumber(std::string phone)
{
    // "+48 123-456-789" becomes 48123456789.
    std::erase_if(phone, [](char character) { return character == ' ' || character == '-' || character == '+'; });
    std::uint64_t number = 0;
    const char* const end = phone.data() + phone.size();
    const auto [stop, error] = std::from_chars(phone.data(), end, number);
    // from_chars stops quietly at the first character that is no digit, so "12x" is caught by
    // comparing stop with end. Empty text and a number too large for 64 bits come back as errors.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return number;
}

nlohmann::json customerInfo(const DeliveryAddress& address)
{
    nlohmann::json info = address;
    // Whatever the encoder wrote under this key, the request carries either a number or no phone
    // at all.
    if (const auto phone = phoneAsNumber(address.phone_number))
        info["phone_number"] = *phone;
    else
        info.erase("phone_number");
    return info;
}

template <class Enum>
std::string_view nameOrEmpty(std::optional<Enum> value)
{
    return value ? wireName(*value) : "";
}

} // namespace

nlohmann::json orderRequest(const OrderForm& form, const OrderCircumstances& circumstances)
{
    // Each inner pair opens with a text, which is what makes nlohmann::json build an object here
    // and not an array.
    nlohmann::json request{
        {"customerObjectId", circumstances.customerObjectId},
        {"storeUserObjectId", circumstances.storeUserObjectId},
        {"orderId", orderCode(form, circumstances.drawnCode)},
        {"orderTime", unixSeconds(circumstances.now)},
        {"messageFromCustomer", customerMessages(form, circumstances.now)},
        {"messageFromStore", storeMessages(form, circumstances)},
        {"deliveryType", nameOrEmpty(form.selected_delivery_type)},
        {"storeInfo", {{"name", ""}}},
        {"storeObjectId", form.store_object_id},
        {"customerInfo", customerInfo(form.delivery_address)},
        {"completionTime", unixSeconds(form.completion_time)},
        {"onlinePayment", form.selected_payment_method == PaymentMethod::online},
        {"itemObjectId", form.item_object_id},
        {"paymentMethod", nameOrEmpty(form.selected_payment_method)},
        {"promo_code_object_id", promoCodeOnWire(form.promo_code_object_id)},
        {"deliveryInformation", form.delivery_information},
        {"schedule_object_id", form.schedule_object_id},
        {"repeat_information", form.repeat_information},
        {"platform", circumstances.isIos ? "mobile_app_ios" : "mobile_app_android"},
    };
    if (!form.order_request_id.empty())
        request["order_request_id"] = form.order_request_id;
    return request;
}

std::string promoCodeOnWire(const std::string& promoCodeObjectId)
{
    // Any other text passes unchanged, an empty one too. Placing and deleting an order both go
    // through here, so they name the promo code alike.
    return promoCodeObjectId == declinedPromoCode ? "" : promoCodeObjectId;
}

} // namespace fuvo::custom_api
