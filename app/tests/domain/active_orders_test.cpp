#include "app/tests/domain/services_test.h"
#include "ui_framework/ui/button.h"

namespace fuvo {
namespace {

using namespace testing;
using Json = nlohmann::json;

class ActiveOrdersTest : public ServicesTest {
protected:
    const Endpoint request = backend.query("Order");
};

TEST_F(ActiveOrdersTest, TheButtonKeepsShowingTheLastCountsThatArrived)
{
    standIn("orders");
    auto& leaving = app().orders.newStatusUi(spot(), "home");
    const auto& button = app().orders.newStatusUi(spot(), "home");
    leaving.remove();
    // Keeps the texts of one byte, so it finds counts from 0 to 9 and skips captions.
    const auto numbers = [&] {
        auto texts = phone.texts();
        std::erase_if(texts, [](const std::string& text) { return text.size() != 1; });
        return texts;
    };
    EXPECT_THAT(numbers(), IsEmpty());

    request.answer(Json::parse(R"([{"status": 0}, {"status": 2, "deliveryType": "room"}, {"status": 100}, {"status": 3},
        {"status": 2, "deliveryType": "collect"}, {"status": 2, "deliveryType": "collect"}])"));
    app().orders.update();
    phone.wait(10ms);
    // A failed refresh has to leave the counts of the answer before it on the button.
    request.failTransport();
    app().orders.update();
    phone.wait(10ms);
    EXPECT_THAT(numbers(), UnorderedElementsAre("1", "3"));

    app().forgetCustomer();
    EXPECT_THAT(numbers(), IsEmpty());
    tap(button);
    expectScene("orders");
}

TEST_F(ActiveOrdersTest, RefreshesEveryMinuteUnlessAPushHasJustDoneSo)
{
    app().orders.init();
    phone.wait(30s);
    device.push().deliver({});
    phone.wait(31s);
    // The count is 2 after 61 s, and the next minute adds exactly one.
    EXPECT_EQ(request.count(), 2);
    phone.wait(60s);
    EXPECT_EQ(request.count(), 3);
}

TEST_F(ActiveOrdersTest, PushesAndResumesShareOneGuard)
{
    launchIdle();
    device.push().deliver({});
    phone.wait(500ms);
    device.push().deliver({});
    phone.resume();
    phone.wait(1600ms);
    // Two pushes and a resume within 500 ms have made one request after 2.1 s. The next pair adds
    // nothing at once and one request within 110 ms.
    EXPECT_EQ(request.count(), 1);

    phone.resume();
    device.push().deliver({});
    EXPECT_EQ(request.count(), 1);
    phone.wait(110ms);
    EXPECT_EQ(request.count(), 2);
}

TEST_F(ActiveOrdersTest, AnAcceptedOfferLeadsToTheListFromAnywhere)
{
    const auto answer = [&](int choice) {
        app().orders.onOfferAnswered(choice);
        phone.wait(1s);
        return app().history();
    };
    for (const char* scene : {"home", "orders", "order"})
        standIn(scene);
    app().goTo("home");
    phone.wait(1s);

    EXPECT_EQ(answer(2).back(), "home");
    const auto history = answer(1);
    EXPECT_EQ(history.back(), "orders");
    EXPECT_EQ(answer(1), history);
    app().goTo("order");
    phone.wait(1s);
    // Coming from "order" gives the same history as before, so the list is returned to, not
    // stacked again.
    EXPECT_EQ(answer(1), history);
}

} // namespace
} // namespace fuvo
