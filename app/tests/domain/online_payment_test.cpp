/*
 * Opens a payment page through online_payments, moves the simulated browser to marker addresses
 * and checks how and when the payment ends. The callbacks write into one string that the tests
 * compare after letting time pass.
 */
#include "app/tests/domain/services_test.h"
#include "ui_framework/ui/button.h"

namespace fuvo {
namespace {

using namespace testing;
using Json = nlohmann::json;

class OnlinePaymentTest : public ServicesTest {
protected:
    // Callbacks append to this text, so a payment that ended twice would read "paidpaid" and fail
    // the comparison.
    std::string outcome;

    void pay(const char* address = "https://pay.test/start")
    {
        outcome.clear();
        backend.function("getPaymentUrl").answer({{"status", 200}, {"message", address}});
        app().online_payments.pay(app().lifetime,
                                  {.storeUserObjectId = "U9",
                                   .orderObjectId = "O1",
                                   .orderId = "1234",
                                   .onDone = [this](bool isPaid) { outcome += isPaid ? "paid" : "unpaid"; },
                                   .onFail = [this] { outcome += "failed"; }});
        // Gives the address time to arrive and the page time to open before a test navigates.
        phone.wait(20ms);
    }
};

TEST_F(OnlinePaymentTest, EndsOnceByAMarkerOrByTheButton)
{
    for (const auto& [path, expected] : {std::pair{"/fuvo_success", "paid"}, {"/fuvo_error", "unpaid"}}) {
        pay();
        EXPECT_TRUE(app().online_payments.isOpen());
        device.web().navigate(std::string{"https://pay.test"} + path);
        // Waits past the five-second delay of the in-progress marker, so a second ending would
        // show up too.
        phone.wait(6s);
        EXPECT_EQ(outcome, expected);
        EXPECT_FALSE(device.web().hasOpenPage());
    }
    EXPECT_EQ(backend.function("getPaymentUrl").lastBody(),
              (Json{{"storeUserObjectId", "U9"}, {"crc", "O1"}, {"description", "1234"}, {"platform", "mobile"}}));

    pay();
    EXPECT_EQ(device.systemUi().statusBarStyle(), platform::StatusBarStyle::lightContent);
    phone.tap("przerwij płatność");
    phone.wait(500ms);
    EXPECT_EQ(outcome, "unpaid");
    EXPECT_EQ(device.systemUi().statusBarStyle(), platform::StatusBarStyle::standard);

    // A status of 200 with an empty address counts as a failure: onFail is called instead of
    // onDone(false), and no page stays open.
    pay("");
    EXPECT_EQ(outcome, "failed");
    EXPECT_FALSE(app().online_payments.isOpen());
}

TEST_F(OnlinePaymentTest, APaymentInProgressCannotBeBrokenOff)
{
    pay();
    device.web().navigate("https://pay.test/Realize");
    EXPECT_FALSE(app().online_payments.close());
    // The two waits enclose the five seconds: nothing is reported after 4.9 s, and after 5.1 s the
    // payment counts as paid without a success marker.
    phone.wait(4900ms);
    EXPECT_TRUE(device.systemUi().isActivityIndicatorShown());
    EXPECT_EQ(outcome, "");
    phone.wait(200ms);
    EXPECT_EQ(outcome, "paid");

    pay();
    device.web().navigate("https://pay.test/Realize");
    // The error marker comes while the delay is still running and wins. The wait shows that the
    // delayed "paid" does not follow it.
    device.web().navigate("https://pay.test/fuvo_error");
    phone.wait(6s);
    EXPECT_EQ(outcome, "unpaid");
    EXPECT_FALSE(device.systemUi().isActivityIndicatorShown());
}

} // namespace
} // namespace fuvo
