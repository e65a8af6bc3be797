/*
 * Exercises requests from sending to caching, with tags, cancelling and wrong calls in between.
 * One catalogue entry turns a scripted HTTP answer into a success, an error or an abandoned call,
 * and the caller's callbacks write what they hear into a list. Tests send with get, answer with
 * reply and move the device clock with pass, so no real time is spent. The catalogue has to be set
 * up before the first call, since an Api without one throws.
 */
#include "app_framework/data/request_catalogue.h"
#include "framework_test.h"

namespace app_framework {
namespace {

using Text = std::shared_ptr<std::string>;
constexpr Request<std::string, Text, int> fetch{"fetch"};

class ApiTest : public FrameworkTest {
protected:
    ApiTest()
    {
        RequestCatalogue catalogue;
        catalogue.add(fetch, [this](const CallOf<decltype(fetch)>& call) -> platform::Handle {
            // Without an address nothing is sent, and the call ends at once.
            if (call.query.empty()) {
                call.onError(400);
                return {};
            }
            if (call.query == "unauthorised") {
                call.onAbandoned();
                return {};
            }
            // Bound to the app's lifetime and not to the caller's screen, so an answer is still
            // handled, and can still be cached, after the screen has ended.
            return http.send(
                {.url = "https://example.com/" + call.query}, app.lifetime, [this, call](const auto& reply) {
                    ++effects;
                    // An empty body becomes a null Text: a success for the caller, but one that is
                    // not cached.
                    if (reply.status == 200)
                        call.onSuccess(reply.body.empty() ? nullptr : std::make_shared<std::string>(reply.body));
                    else if (reply.status == 401)
                        call.onAbandoned();
                    else
                        call.onError(reply.status);
                });
        });
        app.api.setUp(std::move(catalogue));
    }

    // True when a call was started, false when the cache answered at once.
    bool get(std::string tag, std::string cacheTag = {}, Cache::Duration duration = {})
    {
        // onAbandoned looks its own tag up while it runs, so a tag forgotten only after the
        // callback would be heard as "too early".
        return app.api
            .get(fetch, screen,
                 {.tag = tag,
                  .query = "hunter2",
                  .cacheTag = cacheTag,
                  .cacheDuration = duration,
                  .onSuccess = [this](const Text& text) { heard.push_back(text ? *text : "nothing"); },
                  .onError = [this](int status) { heard.push_back(std::to_string(status)); },
                  .onAbandoned = [this, tag] { heard.push_back(app.api.isTagExist(tag) ? "too early" : "abandoned"); }})
            .has_value();
    }

    // Answers one waiting request; the tests count on the oldest being answered first.
    void reply(std::string body, int status = 200) { http.release("GET", "/", std::move(body), status); }
    void pass(std::chrono::seconds time) { device.clock().set(device.clock().now() + time); }

    platform::ScriptedHttp& http = device.http();
    platform::Lifetime screen;
    std::vector<std::string> heard;
    int effects = 0;
};

TEST_F(ApiTest, EveryEndOfACallTellsTheCallerAndForgetsTheTag)
{
    for (const int status : {200, 500, 401}) {
        get("t");
        EXPECT_TRUE(app.api.isTagExist("t"));
        reply("news", status);
        EXPECT_FALSE(app.api.isTagExist("t"));
    }
    EXPECT_THAT(heard, ElementsAre("news", "500", "abandoned"));
}

TEST_F(ApiTest, ACallThatEndsAtOnceLeavesNoTagBehind)
{
    for (const std::string query : {"", "unauthorised"}) {
        SCOPED_TRACE(query);
        app.api.get(fetch, screen, {.tag = "t", .query = query});
        EXPECT_FALSE(app.api.isTagExist("t"));
        // With allowSingleActiveTag a call is refused while its tag is active, so a value here
        // proves that the tag is free.
        EXPECT_TRUE(app.api.get(fetch, screen, {.tag = "t", .query = "news", .allowSingleActiveTag = true}));
        app.api.cancel("t");
    }
}

TEST_F(ApiTest, CancellingStopsOnlyTheCallsOfItsTag)
{
    get("t");
    get("other");
    get("t");
    // Refused because "t" is active; cancelling "t" then ends both of its calls and leaves one
    // pending.
    EXPECT_FALSE(app.api.get(fetch, screen, {.tag = "t", .allowSingleActiveTag = true}));
    app.api.cancel("t");
    EXPECT_EQ(http.pending().size(), 1);
    EXPECT_TRUE(app.api.isTagExist("other"));
}

TEST_F(ApiTest, ACallWhoseOwnerIsGoneKeepsItsEffectsAndStaysSilent)
{
    get("t");
    get("t", "key");
    reply("first");
    app.api.cancel("t"); // Too late: the first answer forgot both.
    screen.end();
    reply("second");

    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_EQ(effects, 2);
    // One * opens the cache's result, the other the shared pointer held in it.
    EXPECT_EQ(**app.cache.get<Text>("key"), "second");
}

// The cache hands out the stored pointer itself, so a change made through it is heard by the next
// caller. The limit is inclusive: a record kept for 120s still answers at 120s and has expired at
// 121s.
TEST_F(ApiTest, AnswersFromTheCacheAtOnceWithTheSharedRecordUntilItExpires)
{
    get("t", "key", 120s);
    reply("news");
    **app.cache.get<Text>("key") = "changed";
    pass(120s);
    EXPECT_FALSE(get("t", "key", 120s));
    EXPECT_THAT(heard, ElementsAre("news", "changed"));
    EXPECT_FALSE(app.api.isTagExist("t"));
    pass(1s);
    EXPECT_TRUE(get("t", "key", 120s));
}

// get obeys the expiry and last ignores it, so a dropped or outdated value can still be shown
// while a new one is fetched. cache.clear() takes it from both.
TEST_F(ApiTest, AnAnswerThatExpiredOrWasDroppedIsAskedForAgainButStaysAtHand)
{
    get("t", "key", 120s);
    reply("news");
    app.api.clearCache("key");
    EXPECT_FALSE(app.cache.get<Text>("key"));
    EXPECT_TRUE(get("t", "key", 120s));
    EXPECT_EQ(**app.cache.last<Text>("key"), "news");
    reply("fresh");
    pass(121s);
    EXPECT_FALSE(app.cache.get<Text>("key"));
    EXPECT_EQ(**app.cache.last<Text>("key"), "fresh");
    app.cache.clear();
    EXPECT_FALSE(app.cache.last<Text>("key"));
}

TEST_F(ApiTest, CachesNeitherFailuresNorMissingValues)
{
    get("t", "key");
    reply("broken", 500);
    EXPECT_TRUE(get("t", "key"));
    reply("");
    EXPECT_TRUE(get("t", "key"));
}

TEST_F(ApiTest, AStoreWithoutADurationInheritsTheKeysExpiry)
{
    app.cache.set("key", 1, 10s);
    app.api.clearCache("key");
    EXPECT_FALSE(app.cache.get<int>("key"));
    // No duration is given, so the 10s of the first store still count and the value is gone at
    // 11s. Storing 0 also shows that presence is tested, not the value.
    app.cache.set("key", 0);
    EXPECT_TRUE(app.cache.get<int>("key"));
    pass(11s);
    EXPECT_FALSE(app.cache.get<int>("key"));

    app.cache.clear();
    app.cache.set("key", 3);
    pass(24h);
    EXPECT_TRUE(app.cache.get<int>("key"));
}

TEST_F(ApiTest, StopsOnMistakesInTheCallingCode)
{
    const auto asking = [this](Api& api, std::string_view name) {
        return [this, &api, name] { api.get(Request<NoQuery, NoResult>{name}, screen); };
    };
    Api unready{app.cache, print};
    EXPECT_THAT(asking(unready, "fetch"), ThrowsMessage<std::logic_error>(HasSubstr("set up component before use")));
    EXPECT_THAT(asking(app.api, ""), ThrowsMessage<std::logic_error>(HasSubstr("requestName is required!")));
    EXPECT_THAT(asking(app.api, "sendPush"), ThrowsMessage<std::logic_error>(HasSubstr("sendPush is not defined")));
    // The name is in the catalogue, but NoQuery and NoResult differ from the types it was added
    // with, so the name alone is not enough.
    EXPECT_THROW(asking(app.api, "fetch")(), std::logic_error) << "the same name with other types";
}

TEST_F(ApiTest, KeepsQueriesOutOfTheLog)
{
    app.api.is_debug = true;
    get("t");
    EXPECT_THAT(log(), Contains(HasSubstr("request data:\tfetch")));
    EXPECT_THAT(log(), Not(Contains(HasSubstr("hunter2"))));
}

} // namespace
} // namespace app_framework
