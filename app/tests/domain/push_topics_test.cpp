/*
 * Checks how a choice of push topics travels from the options sheet to the backend and to the bell
 * button. A change shows at once, is sent as a difference from the subscribed topics and is taken
 * back when the backend refuses it. One further test runs on a simulated device and expects the
 * push service to stay untouched.
 */
#include "app/data/glyphs.h"
#include "app/tests/domain/services_test.h"
#include "ui_framework/ui/button.h"

namespace fuvo {
namespace {

using namespace testing;
using Json = nlohmann::json;

class PushTopicsTest : public ServicesTest {
protected:
    NotificationFromStore& topics = app().services.notification_from_store;
    const Endpoint request = backend.function("updatePushTags");

    void switchAndSave(std::initializer_list<const char*> titles)
    {
        // The sheet needs time to open before its rows can be tapped, and the second wait lets the
        // saved change go out.
        phone.wait(1s);
        for (const char* title : titles)
            phone.tap(title);
        phone.tap("zapisz");
        phone.wait(1s);
    }
};

TEST_F(PushTopicsTest, SendsOnlyWhatChanged)
{
    topics.setInitialState({"promotion", "dish_of_the_day", "dish_of_the_day_S1"});
    topics.openOptions();
    switchAndSave({});
    EXPECT_EQ(request.count(), 0);

    topics.openOptions();
    // A tap flips a topic: the first was off and is added, the second was on and is removed. The
    // topic of store S1 is separate from the general one and stays.
    switchAndSave({"Darmowa dostawa", "Danie dnia"});
    EXPECT_EQ(request.lastBody()["add_tags"], Json{"free_delivery"});
    EXPECT_EQ(request.lastBody()["remove_tags"], Json{"dish_of_the_day"});
    EXPECT_THAT(topics.subscribedTags(), ElementsAre("promotion", "dish_of_the_day_S1", "free_delivery"));
}

TEST_F(PushTopicsTest, ARefusedChangeIsUndoneInTheListAndOnTheBell)
{
    list({.objectId = "S1", .name = "Bar Mleczny"});
    topics.setInitialState({"promotion"});
    const auto& bell = topics.newButton(spot(), "S1");
    // The general "promotion" topic does not fill a store's bell. That takes a topic with the
    // store's id, such as promotion_S1.
    EXPECT_EQ(bell.icon()->text(), glyphs::bellOutline);

    tap(bell);
    phone.expect("Powiadomienia z Bar Mleczny");
    phone.wait(400ms);
    EXPECT_FALSE(phone.shows("Talvik"));
    switchAndSave({"Rabaty i zniżki"});
    EXPECT_EQ(request.lastBody()["add_tags"], Json{"promotion_S1"});
    // The bell fills while the request is still unanswered, so the refusal below has something to
    // undo.
    EXPECT_EQ(bell.icon()->text(), glyphs::bell);

    request.release({{"status", 400}});
    EXPECT_THAT(topics.subscribedTags(), ElementsAre("promotion"));
    EXPECT_EQ(bell.icon()->text(), glyphs::bellOutline);
    phone.expect(failureToast());
}

class SimulatorTest : public TestApp {
protected:
    SimulatorTest() : TestApp(platform::DeviceKind::android, platform::Environment::simulator) {}
};

TEST_F(SimulatorTest, LeavesThePushServiceAlone)
{
    app().agreements.setInitialStateMarketingPush(false);
    // Going from false to true and saving is a real change of consent, so the empty push state
    // below is not merely the result of having nothing to send.
    app().agreements.updateStateMarketingPush(true);
    app().agreements.saveState();
    EXPECT_FALSE(device.push().settings);
    EXPECT_THAT(device.push().tags, IsEmpty());
}

} // namespace
} // namespace fuvo
