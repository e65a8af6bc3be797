/*
 * Puts the order form, the address and the store into the words and row settings that the checkout
 * shows. Small helpers build the phrases for address, phone, payment and completion, and the rows
 * and the confirmation share them, so that a detail reads alike in both. The form is only read
 * here, never changed. Where a row sets a highlight, it marks a detail that the customer has not
 * given yet. Some words come from Strings by key, while others are written out in Polish.
 */
#include "app/scenes/checkout/form_texts.h"

#include <array>

#include "app/misc/helper.h"
#include "app/misc/promo_codes.h"
#include "app/misc/text_forms.h"
#include "app_framework/resources/strings.h"
#include "platform/core/utf8.h"

namespace fuvo::checkout {

namespace {

// Fills the distance in the regulations for a store that gives none.
constexpr double usualDeliveryRange = 3;

std::string joined(const std::string& first, const char* separator, const std::string& second)
{
    // The separator appears between two filled parts and nowhere else: "12" and "4" with " / "
    // give "12 / 4", while "12" and an empty flat number give "12".
    return first.empty() || second.empty() ? first + second : first + separator + second;
}

/// Empty for an incomplete address.
std::string addressText(const DeliveryAddress& address, const char* beforeCity, const Strings& strings)
{
    if (!address.isComplete())
        return {};
    // The caller chooses what stands before the city: the row keeps it on the street's line with
    // ", ", and the confirmation starts a new line with ",\n".
    return strings.getKey("order_delivery_address") + ":\n" + address.street + " " +
           joined(address.building_number, " / ", address.flat_number) + beforeCity + address.city;
}

std::string phoneText(const DeliveryAddress& address, const char* whenMissing)
{
    // The replacement stands alone, without "Tel.", so a caller can pass a whole request or
    // nothing at all.
    return address.phone_number.empty() ? whenMissing : "Tel. " + address.phone_number;
}

std::string paymentText(const OrderForm& form, const Strings& strings)
{
    const auto method = form.selected_payment_method;
    // Until a method is chosen the text is empty, heading included.
    return method ? strings.getKey("word_payment") + "\n" + titleOf(*method) : "";
}

std::string completionText(const OrderForm& form, const TempHelper& helper)
{
    const Timestamp time = form.delivery_information.drop_time;
    // Today without a time falls through to the next case and shows the title of the kind.
    if (form.selected_completion_type == CompletionType::today && time != Timestamp{})
        return "zamówienie zaplanowane na: \n" + helper.timestampToString(time);
    // A form without a kind reads as "as soon as possible".
    if (form.selected_completion_type != CompletionType::schedule)
        return titleOf(form.selected_completion_type.value_or(CompletionType::asap));
    if (form.schedule_object_id.empty())
        return "Na dostępną datę";
    // Comes before the single date, because with repeat days the time in the form is that of the
    // last day. Three days read "Zaplanowane na 3 dni".
    if (!form.repeat_information.empty())
        return "Zaplanowane na " + std::to_string(form.repeat_information.size()) + " dni";
    // The flag is true for a date and false for a time of day, the same split that the picker's
    // lists make.
    return "Zaplanowane na: \n" + helper.timestampToString(time, form.schedule_tag != ScheduleTag::days);
}

} // namespace

std::string titleOf(DeliveryType kind, const Strings& strings)
{
    // The keys stand in the order of the enum's values, and so do the texts in the two functions
    // below. A new value needs its text at the same place; at() throws for one past the end.
    constexpr std::array keys{"order_delivery_title", "order_collect_title", "order_sitin_title", "order_room_title"};
    return strings.getKey(keys.at(static_cast<std::size_t>(kind)));
}

std::string titleOf(CompletionType type)
{
    return std::array{"Jak najszybciej", "Zaplanuj na dziś", "Wybierz dostępną datę"}.at(
        static_cast<std::size_t>(type));
}

std::string titleOf(PaymentMethod method)
{
    return std::array{"BLIK, szybki przelew", "Kartą", "Gotówką"}.at(static_cast<std::size_t>(method));
}

// Takes the amount still missing, not the minimum itself.
std::string minimumOrderHint(double shortfall)
{
    return "Kwota minimalna nie została osiągnięta dla zamówienia z dostawą. Brakuje " + priceText(shortfall);
}

std::string freeDeliveryHint(double shortfall)
{
    return "Do DARMOWEJ DOSTAWY brakuje " + priceText(shortfall);
}

std::string storeDescription(const Store& store, const std::string& waitingTime)
{
    const StoreAddressInformation& address = store.addressInformation;
    // Both joins skip an empty part, so a missing waiting time leaves no blank line and a missing
    // building number no stray space.
    return joined(joined(address.street, " ", address.building_number), "\n", waitingTime);
}

CheckoutRowParams addressRow(const DeliveryAddress& address, const Strings& strings)
{
    const std::string place =
        address.isComplete() ? addressText(address, ", ", strings) : "wymagane jest podanie \nadresu dostawy.";
    // One row carries both the address and the phone, so it stays highlighted until both are
    // given. A full address without a phone still asks for the number.
    return {.style = CheckoutRowStyle::delivery_address,
            .text = place + "\n\n" + phoneText(address, "podaj numer telefonu."),
            .highlight = !address.isComplete() || address.phone_number.empty()};
}

CheckoutRowParams phoneRow(const DeliveryAddress& address)
{
    return {.style = CheckoutRowStyle::phone_number,
            .text = phoneText(address, "wymagane jest podanie \nnumeru telefonu."),
            .highlight = address.phone_number.empty(),
            .button = true};
}

CheckoutRowParams nameRow(const DeliveryAddress& address)
{
    const bool isMissing = address.user_name.empty();
    return {.style = CheckoutRowStyle::user_name,
            .text = isMissing ? "podaj imię i nazwisko aby ułatwić odbiór." : "Imię: " + address.user_name,
            .highlight = isMissing,
            .button = true};
}

CheckoutRowParams companyRow(const DeliveryAddress& address)
{
    const bool isMissing = address.business_information.empty();
    return {.style = CheckoutRowStyle::document,
            .text = isMissing ? "Twoje dane firmowe" : address.business_information,
            .highlight = isMissing,
            .button = true};
}

CheckoutRowParams kindRow(DeliveryType kind, const OrderOptions& options, const Strings& strings)
{
    return {.style = CheckoutRowStyle::delivery_type,
            .text = titleOf(kind, strings),
            .delivery_type = pictureOf(kind),
            .delivery_options = options.kinds.size()};
}

CheckoutRowParams completionRow(const OrderForm& form, const OrderOptions& options, const TempHelper& helper)
{
    // A date is demanded when schedules are the one kind on offer, whatever kind the form holds.
    // If other kinds are offered too, a missing date gives the milder text of completionText and
    // no highlight.
    const bool demandsDate =
        options.completions == std::vector{CompletionType::schedule} && form.schedule_object_id.empty();
    return {.style = CheckoutRowStyle::completion_type,
            .text = demandsDate ? "wybierz datę dostawy" : completionText(form, helper),
            .highlight = demandsDate};
}

CheckoutRowParams paymentRow(const OrderForm& form, const OrderOptions& options, const Strings& strings)
{
    return {.style = CheckoutRowStyle::payment_type,
            .text = paymentText(form, strings),
            .payment_options = options.payments.size()};
}

CheckoutRowParams codeRow(const PromoCodeRedeemed* code)
{
    // The code is shown in capitals, with its description on the next line.
    const std::string choice =
        code ? platform::utf8::upper(code->parent.code) + "\n" + PromoCodes::getPromoStringForCheckout(code->parent)
             : "Brak";
    return {.style = CheckoutRowStyle::promo_code, .text = "Aktywny KOD promocyjny\n" + choice};
}

std::vector<std::string> summaryLines(const OrderForm& form)
{
    std::vector<std::string> lines{"Zamówienie: " + priceText(form.total_order_cost)};
    // Shown for a delivery even when its price is zero, whereas the discount lines appear only
    // above zero.
    if (form.selected_delivery_type == DeliveryType::delivery)
        lines.push_back("Dostawa: " + priceText(form.delivery_price));
    // Both parts of the code's discount share one line: 5 off the delivery and 10 off the order
    // show as 15.
    if (const double codeDiscount = form.delivery_discount + form.order_discount; codeDiscount > 0)
        lines.push_back("Kod promocyjny: -" + priceText(codeDiscount));
    if (form.promotion_discount > 0)
        lines.push_back(form.promotion_name + ": -" + priceText(form.promotion_discount));
    // The sum comes from amountToPay and is not added up from the lines above, so a new line here
    // does not change it.
    lines.push_back("Suma: " + priceText(amountToPay(form)));
    return lines;
}

OrderSummary confirmationOf(const OrderForm& form, const Strings& strings)
{
    // The kind must be chosen by now, as value() throws on an empty optional.
    const DeliveryType kind = form.selected_delivery_type.value();
    const DeliveryAddress& address = form.delivery_address;
    // Only a delivery shows the address; the other kinds show their title. A missing phone leaves
    // its field empty, since nothing more is asked for here.
    return {
        .deliveryType = {kind == DeliveryType::delivery ? addressText(address, ",\n", strings) : titleOf(kind, strings),
                         kind},
        .phone_number = phoneText(address, ""),
        .payment_type = paymentText(form, strings)};
}

std::string regulationText(std::string text, const Store& store)
{
    const std::pair<std::string_view, std::string> facts[]{
        {"_business_information_", store.addressInformation.business_information},
        {"_store_information_", store.name},
        {"_email_", store.addressInformation.email},
        {"_distance_", numberText(store.deliveryInformation.distance.value_or(usualDeliveryRange))},
    };
    // The facts are filled in one after another, each into the result of the one before. A
    // paragraph without placeholders comes back unchanged.
    for (const auto& [placeholder, fact] : facts)
        text = replaceAll(std::move(text), placeholder, fact);
    return text;
}

} // namespace fuvo::checkout
