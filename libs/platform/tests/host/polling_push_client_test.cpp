/*
 * Drives the polling push client against a scripted HTTP server and a simulated clock. A test
 * calls the client, answers or fails the requests it has sent, and advances the phone's time. The
 * fixture subscribes to notifications before the device is registered, so each test decides when
 * acceptDevice lets the waiting work go on.
 */
#include <gmock/gmock.h>

#include "platform/host/polling_push_client.h"
#include "platform/testing/test_platform.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class PollingPush : public Test {
protected:
    PollingPush()
    {
        push.init({.host = "https://push.test", .applicationId = "app", .senderNumber = "7"}, lifetime,
                  [this](const PushNotification& notification) { messages.push_back(notification.message); });
    }

    void acceptDevice() { http.release("POST", "/devices", R"({"id": "d1", "token": "t1"})"); }

    TestPlatform phone;
    ScriptedHttp& http = phone.http();
    PollingPushClient push{phone.loop(), http, "device"};
    std::vector<std::string> messages;
    // Declared last and so destroyed first, before the vector that the notification callback
    // writes to.
    Lifetime lifetime;
};

TEST_F(PollingPush, SendsEarlyTagsInOrderOnceRegisteredAndRepeatsAFailedOne)
{
    std::optional<PushIds> ids;
    PushTags tags;
    push.getIds(lifetime, [&](const PushIds& answer) { ids = answer; });
    push.setTag("a/b", "Łódź");
    push.deleteTag("a/b");
    push.getTags(lifetime, [&](const PushTags& answer) { tags = answer; });
    // Four calls are waiting by now, yet only the registration has gone out, because the tag
    // addresses need the id it returns.
    ASSERT_THAT(http.sent(), ElementsAre(Field(&HttpRequest::body, HasSubstr(R"("deviceId":"device")"))));

    acceptDevice();
    EXPECT_EQ(ids.value().pushId, "d1");
    http.releaseAsTransportFailure("PUT", "/devices/d1/tags/a%2Fb");
    phone.advance(1s);
    // The DELETE waits for the repeated PUT; if it overtook the PUT, the deleted tag would end up
    // set.
    EXPECT_THAT(http.sent("DELETE", ""), IsEmpty());
    EXPECT_EQ(http.sent("PUT", "").back().body, R"({"value":"Łódź"})");
    EXPECT_EQ(http.sent("PUT", "").back().headers["Authorization"], "Bearer t1");
    http.release("PUT", "/tags/a%2Fb", "{}");
    http.release("DELETE", "/tags/a%2Fb", "{}");
    http.release("GET", "/tags", R"({"city": "Kraków", "lat": 50.5})");
    EXPECT_THAT(tags, ElementsAre(Pair("city", "Kraków"), Pair("lat", "50.5")));
}

TEST_F(PollingPush, DeliversNotificationsBacksOffAndRegistersAgainWhenForgotten)
{
    acceptDevice();
    http.release("GET", "/notifications", R"({"notifications": [{"message": "Gotowe"}, 5]})");
    // The entry 5 has no message field and arrives as an empty message, without spoiling its
    // neighbour.
    EXPECT_THAT(messages, ElementsAre("Gotowe", ""));

    http.forgetSent();
    http.answer("GET", "/notifications", "<html>");
    phone.advance(20s);
    EXPECT_THAT(http.sent(), SizeIs(5));

    http.answer("GET", "/notifications", "{}", 401);
    phone.advance(1min);
    // A 401 ends the polling, so a new registration is the sole request left waiting.
    EXPECT_THAT(http.pending(), ElementsAre(Field(&HttpRequest::method, "POST")));
}

} // namespace
} // namespace platform
