/*
 * Tests how a checkout form is restored when the customer returns to it, calling the functions
 * directly without an app. bringBack() takes a newly built form, the form left behind with the
 * address saved at that time, the completion types on offer and the current time. It fills the new
 * form in place and returns what became of a chosen time. Each case edits the left form or the
 * saved address and then checks the new form. dropUnofferedCode() is tested apart, against lists
 * of available and unavailable codes.
 */
#include <gmock/gmock.h>

#include "app/scenes/checkout/kept_choices.h"

namespace fuvo::checkout {
namespace {

using namespace std::chrono_literals;
using enum CompletionType;

// A fixed ten o'clock, so evening, 8 h later, is 18:00 on the same day whenever the tests run.
const Timestamp now{std::chrono::sys_days{std::chrono::June / 12 / 2024} + 10h};

/// A form as it is built for the customer's saved address, whose store lies 600 s away.
OrderForm freshForm(const DeliveryAddress& saved)
{
    OrderForm form{
        .delivery_address = saved, .selected_delivery_type = DeliveryType::delivery, .selected_completion_type = asap};
    form.delivery_information.delivery_duration = 600s;
    return form;
}

TEST(CheckoutReturn, BringsBackWhatWasChosenAndLeavesBehindWhatNoLongerHolds)
{
    const DeliveryAddress savedThen{.phone_number = "48600100200", .user_name = "Ola"};
    const Timestamp evening = now + 8h;
    // setUp edits the form left behind and the address saved since, and check looks at the
    // restored form. The defaults describe a case that loses no time and has three completion
    // types on offer.
    struct Case {
        const char* name;
        std::function<void(OrderForm& left, DeliveryAddress& savedNow)> setUp;
        std::function<void(const OrderForm& form)> check;
        LostTime lost = LostTime::none;
        std::vector<CompletionType> offered{asap, today, schedule};
    };
    const std::vector<Case> cases{
        {"a phone and a name whose save failed",
         [](OrderForm& left, DeliveryAddress&) {
             // The saved address has not changed since the form was left, so what was typed into
             // the form wins.
             left.delivery_address.phone_number = "48700800900";
             left.delivery_address.user_name = "Ola Nowak";
         },
         [](const OrderForm& form) {
             EXPECT_EQ(form.delivery_address.phone_number, "48700800900");
             EXPECT_EQ(form.delivery_address.user_name, "Ola Nowak");
         }},
        {"a phone that the address screen saved since",
         [](OrderForm& left, DeliveryAddress& savedNow) {
             // Both sides changed the phone. The saved one now differs from savedThen, which makes
             // it the later choice, so it wins.
             left.delivery_address.phone_number = "48700800900";
             savedNow.phone_number = "48500400300";
         },
         [](const OrderForm& form) { EXPECT_EQ(form.delivery_address.phone_number, "48500400300"); }},
        {"an address saved since without a phone or a name, as the address screen and its city list save it",
         [](OrderForm& left, DeliveryAddress& savedNow) {
             // An emptied saved field does not count as a later choice: the phone returns from the
             // left form, and so does the name typed there.
             left.delivery_address.user_name = "Ola Nowak";
             savedNow.phone_number.clear();
             savedNow.user_name.clear();
         },
         [](const OrderForm& form) {
             EXPECT_EQ(form.delivery_address.phone_number, "48600100200");
             EXPECT_EQ(form.delivery_address.user_name, "Ola Nowak");
         }},
        {"an invoice with company data and a declined code",
         [](OrderForm& left, DeliveryAddress&) {
             left.invoice_required = true;
             left.delivery_address.business_information = "Firma, NIP 1";
             left.promo_code_object_id = declinedPromoCode;
         },
         [](const OrderForm& form) {
             EXPECT_TRUE(form.invoice_required);
             EXPECT_EQ(form.delivery_address.business_information, "Firma, NIP 1");
             EXPECT_EQ(form.promo_code_object_id, declinedPromoCode);
         }},
        {"a code chosen for another kind",
         [](OrderForm& left, DeliveryAddress&) {
             // The code was chosen for collect, while freshForm() builds a delivery, so the code
             // is not carried over.
             left.selected_delivery_type = DeliveryType::collect;
             left.promo_code_object_id = "witaj";
         },
         [](const OrderForm& form) { EXPECT_EQ(form.promo_code_object_id, ""); }},
        {"a time today, to a farther address",
         [&](OrderForm& left, DeliveryAddress&) {
             left.selected_completion_type = today;
             left.completion_time = left.delivery_information.drop_time = evening;
             left.delivery_information.pickup_time = evening - 300s;
         },
         [&](const OrderForm& form) {
             EXPECT_EQ(form.selected_completion_type, today);
             EXPECT_EQ(form.completion_time, evening);
             // Pickup is worked out again from the kept drop time and the new form's duration:
             // 18:00 less 600 s is 17:50, not the 17:55 of the left form.
             EXPECT_EQ(form.delivery_information.pickup_time, evening - 600s);
             EXPECT_EQ(form.delivery_information.possible_pickup_time, evening - 600s);
         }},
        {"a date, which the courier keeps",
         [&](OrderForm& left, DeliveryAddress&) {
             left.selected_completion_type = schedule;
             left.schedule_object_id = "bake";
             // With a schedule of dates the pickup equals the chosen time, so restoring must not
             // take the driving time off it.
             left.schedule_tag = ScheduleTag::dates;
             left.completion_time = left.delivery_information.drop_time = evening;
             left.delivery_information.pickup_time = evening;
         },
         [&](const OrderForm& form) {
             EXPECT_EQ(form.schedule_object_id, "bake");
             EXPECT_EQ(form.delivery_information.pickup_time, evening);
         }},
        {"repeat days",
         [&](OrderForm& left, DeliveryAddress&) {
             left.selected_completion_type = schedule;
             left.schedule_object_id = "week";
             // The first day already lies an hour back, yet both are kept, because the time that
             // counts here is the completion time in the evening.
             left.repeat_information = {{now - 1h}, {evening}};
             left.completion_time = left.delivery_information.drop_time = evening;
         },
         [&](const OrderForm& form) {
             EXPECT_EQ(form.repeat_information.size(), 2u);
             EXPECT_EQ(form.delivery_information.pickup_time, evening - 600s);
         }},
        {"a time today that has passed",
         [](OrderForm& left, DeliveryAddress&) {
             left.selected_completion_type = today;
             // A time equal to now already counts as passed. The type stays today, but the
             // completion and pickup times are emptied.
             left.completion_time = left.delivery_information.drop_time = now;
         },
         [](const OrderForm& form) {
             EXPECT_EQ(form.selected_completion_type, today);
             EXPECT_EQ(form.completion_time, Timestamp{});
             EXPECT_EQ(form.delivery_information.pickup_time, Timestamp{});
         },
         LostTime::passed},
        {"a time that the store no longer offers to plan",
         [&](OrderForm& left, DeliveryAddress&) {
             // The time itself is still ahead. It is lost because this case offers asap alone, so
             // the form falls back to that type.
             left.selected_completion_type = today;
             left.completion_time = left.delivery_information.drop_time = evening;
         },
         [](const OrderForm& form) {
             EXPECT_EQ(form.selected_completion_type, asap);
             EXPECT_EQ(form.completion_time, Timestamp{});
         },
         LostTime::withdrawn,
         {asap}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OrderForm left = freshForm(savedThen);
        // Differs from the 600 s of the new form, so a pickup copied from the left form would be
        // noticed.
        left.delivery_information.delivery_duration = 300s;
        DeliveryAddress savedNow = savedThen;
        test.setUp(left, savedNow);
        // Built after setUp, which may have changed savedNow. savedThen goes in with the left
        // form, so bringBack() can tell whether the saved address changed in between.
        OrderForm form = freshForm(savedNow);
        EXPECT_EQ(bringBack(form, {left, savedThen}, test.offered, now), test.lost);
        test.check(form);
    }
}

TEST(CheckoutReturn, DropsOnlyACodeThatIsNoLongerOffered)
{
    const CodeOffer codes{.available = {{.objectId = "witaj"}}, .unavailable = {{.objectId = "wielki"}}};
    // An empty code and none stay although neither list has them, and witaj stays because it is
    // available. wielki is listed as unavailable and zuzyty is not listed, so both are emptied.
    const std::pair<std::string, std::string> cases[]{
        {"", ""}, {"none", "none"}, {"witaj", "witaj"}, {"wielki", ""}, {"zuzyty", ""}};
    for (const auto& [chosen, kept] : cases) {
        SCOPED_TRACE(chosen);
        OrderForm form{.promo_code_object_id = chosen, .promo_code_tag = "voucher"};
        // The result tells whether the code was changed, so it is false for an empty code that
        // stays empty.
        EXPECT_EQ(dropUnofferedCode(form, codes), kept != chosen);
        EXPECT_EQ(form.promo_code_object_id, kept);
    }
}

} // namespace
} // namespace fuvo::checkout
