/*
 * Gives requests canned HTTP answers and checks how each run ends and what the phone shows. The
 * ending is "success", "error" or "abandoned", the last for failures that the customer has already
 * been told about and that the caller need not handle. Requests that treat failures alike are
 * tested as one family, mostly through expectCases(), which adds a common set of bad answers to
 * the given ones. Toasts appear and vanish with the device's clock, so the tests must advance it
 * before reading the texts and again before the next case.
 */
#include <array>
#include <functional>

#include "app/data/requests/address.h"
#include "app/data/requests/catalogue.h"
#include "app/data/requests/loyalty.h"
#include "app/data/requests/orders.h"
#include "app/tests/support/api_test.h"

namespace fuvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Status used together with an empty body for an answer that was lost on the way.
constexpr int noAnswer = 0;

class ReplyFamilies : public ApiTest {
protected:
    // One answer and its expected outcome. An empty toast means that no text may appear; otherwise
    // exactly one must, containing the given words.
    struct Case {
        int status;
        std::string body;
        std::string endings;
        std::string toast;
    };

    // Takes the cases by value because it appends the failures common to the families. Those carry
    // no refusal code, so they share uncodedToast, which stays empty for families that are silent
    // about them.
    template <class Request>
    void expectCases(Request request, typename Request::Query query, std::vector<Case> cases,
                     const std::string& uncodedToast = "")
    {
        // No family takes these for a success.
        for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
                 {noAnswer, ""},
                 {502, "<html>"},
                 {200, ""},
                 {200, "[]"},
                 {403, R"({"error": "unauthorized"})"},
                 {200, R"({"error": "unauthorized", "results": [], "result": {"status": 200, "objectId": "O"}})"},
                 {500, R"({"results": [], "params": {}, "result": {"status": 200, "objectId": "O"}})"}})
            cases.push_back({status, body, "error", uncodedToast});

        for (const Case& each : cases) {
            SCOPED_TRACE(std::string{request.name} + " " + std::to_string(each.status) + " " + each.body);
            device.http().answer("", "", each.body, each.status);
            EXPECT_EQ(run(request, query).endings, each.endings);
            // Gives a toast time to come up; checking at once could pass for a silent failure by
            // mistake.
            device.advance(600ms);
            if (each.toast.empty())
                EXPECT_THAT(phone.texts(), IsEmpty());
            else
                EXPECT_THAT(phone.texts(), ElementsAre(HasSubstr(each.toast)));
            // Lets the toast go away. A leftover would fail the next case, which accepts one text
            // or none.
            device.advance(5s);
        }
    }

    // Builds the body of a refusal. The default name "refused" has no text of its own, so with it
    // the code decides what is shown.
    static std::string refusal(int code, const std::string& error = "refused")
    {
        return Json{{"code", code}, {"error", error}}.dump();
    }
};

TEST_F(ReplyFamilies, Plain)
{
    // Code 107 speaks and so abandons, while the other refusals are silent and reach the caller.
    // The name "too_many_orders" means nothing to this family, although order answers it with a
    // text.
    expectCases(requests::getNews, {},
                {
                    {200, R"({"results": []})", "success"},
                    {200, "{}", "error"},
                    {404, refusal(101), "error"},
                    {400, refusal(202), "error"},
                    {400, refusal(107), "abandoned", "Niedozwolone zapytanie"},
                    {400, refusal(141, "too_many_orders"), "error"},
                });
    // An empty object is enough here, whereas getNews fails without its results.
    expectCases(requests::deleteOrder, {"O"}, {{200, "{}", "success"}});
}

TEST_F(ReplyFamilies, NamedError)
{
    // The name is looked up before the code: 107 with "too_many_orders" shows the text of the
    // name, and 107 with an unknown name falls back to the text of the code. Both still end in
    // "error", because the caller reads the refusal.
    expectCases(requests::order, {},
                {
                    {200, R"({"result": {"objectId": "O"}})", "success"},
                    {200, R"({"result": {"status": 0}})", "error"},
                    {200, "{}", "error"},
                    {400, refusal(107, "too_many_orders"), "error", "Masz zbyt wiele aktywnych zmówień"},
                    {400, refusal(107), "error", "Niedozwolone zapytanie"},
                    {400, refusal(141, "store_is_closed"), "error"},
                });
    backend.function("order").refuse(141, "store_is_closed");
    EXPECT_EQ(run(requests::order).error.name, "store_is_closed");
    // The flag tells a caller that gets the refusal whether a text is already on the screen, so
    // that it doesn't report the failure twice.
    EXPECT_FALSE(run(requests::order).error.isCustomerTold);
    backend.function("order").refuse(107);
    EXPECT_TRUE(run(requests::order).error.isCustomerTold);
}

TEST_F(ReplyFamilies, Status)
{
    // The HTTP status alone doesn't decide: the status inside the result must be 200 too. Code
    // 107, which speaks in other families, is silent here.
    expectCases(requests::getPaymentUrl, {},
                {
                    {200, R"({"result": {"status": 200}})", "success"},
                    {200, R"({"result": {"status": 400}})", "error"},
                    {400, refusal(141, "too_many_codes_generated"), "abandoned", "Zbyt wiele prób"},
                    {400, refusal(107), "error"},
                });
    // This request accepts a status of 400 inside the result, but the result itself has to be
    // there.
    expectCases(requests::getAvailableDeliveryDaysForScheduledOrder, {},
                {{200, R"({"result": {"status": 400}})", "success"}, {200, "{}", "error"}});
}

TEST_F(ReplyFamilies, Account)
{
    // Even the failures that show a toast end in "error" here. Those without a code get the
    // general text given as the last argument, while the unlisted codes 202 and 141 stay silent.
    expectCases(requests::requestPasswordReset, {},
                {
                    {200, "{}", "success"},
                    {400, refusal(200), "error", "Zły login lub hasło"},
                    {400, refusal(202), "error"},
                    {400, refusal(141), "error"},
                },
                "Error, try again!");
}

TEST_F(ReplyFamilies, OwnHandling)
{
    expectCases(requests::getLoyaltyCard, {"fuvo", "C"}, {{404, refusal(101), "error"}, {400, refusal(107), "error"}});
    expectCases(requests::getConfig, {},
                {{200, "{}", "error"}, {400, refusal(107), "abandoned", "Niedozwolone zapytanie"}});
    // An empty list of features counts as a failure, unlike the empty results that getNews
    // accepts.
    expectCases(requests::getGeoPointsForAddress, {}, {{200, R"({"features": []})", "error"}});
}

// The customer hears of a failure once: from the table's handler, else from the caller, which `onError` leaves it to;
// a caller that reads the refusal's name always gets it.
TEST_F(ReplyFamilies, AFailureEndsInOnErrorUnlessTheCustomerWasTold)
{
    const std::string speaksByCode = refusal(107);
    const std::string speaksByName = refusal(141, "too_many_codes_generated");
    // One family with a refusal that its table has a text for, since some speak by code and others
    // by name.
    struct Row {
        std::string family;
        std::function<std::string()> run;
        std::string speakingBody;
        std::array<std::string, 3> endings; ///< For the speaking code, the silent one and a lost answer.
    };
    const std::vector<Row> rows{
        {"plain", [this] { return run(requests::getNews).endings; }, speaksByCode, {"abandoned", "error", "error"}},
        {"named",
         [this] { return run(requests::getAvailableDeliveryTimesForScheduledOrder).endings; },
         speaksByCode,
         {"abandoned", "error", "error"}},
        {"named, reads the refusal",
         [this] { return run(requests::order).endings; },
         speaksByCode,
         {"error", "error", "error"}},
        {"coded", [this] { return run(requests::getConfig).endings; }, speaksByCode, {"abandoned", "error", "error"}},
        {"status",
         [this] { return run(requests::getPaymentUrl).endings; },
         speaksByName,
         {"abandoned", "error", "error"}},
        {"any status",
         [this] { return run(requests::getAvailableDeliveryDaysForScheduledOrder).endings; },
         speaksByName,
         {"abandoned", "error", "error"}},
        {"account",
         [this] { return run(requests::requestPasswordReset).endings; },
         speaksByCode,
         {"error", "error", "error"}},
    };
    for (const Row& row : rows) {
        // The order must match Row::endings, which is read by the same index.
        const std::array<std::pair<int, std::string>, 3> answers{
            {{400, row.speakingBody}, {404, refusal(101, "101")}, {noAnswer, ""}}};
        for (std::size_t column = 0; column < answers.size(); ++column) {
            SCOPED_TRACE(row.family + " " + answers[column].second);
            device.http().answer("", "", answers[column].second, answers[column].first);
            EXPECT_EQ(row.run(), row.endings[column]);
            device.advance(5s);
        }
    }
    // Code and name both have a text here, and the caller must still receive the name.
    backend.function("order").refuse(107, "too_many_orders");
    EXPECT_EQ(run(requests::order).error.name, "too_many_orders");
}

TEST_F(ReplyFamilies, ARefusedPromoCodeSaysWhy)
{
    // "other" stands for a name without its own text and gets the general one. The texts are
    // compared in full, not as a part of the toast.
    for (const auto& [name, text] :
         std::map<std::string, std::string>{{"not_found", "kod promocyjny nie istnieje lub promocja się skończyła"},
                                            {"out_of_stock", "promocja się wyczerpała"},
                                            {"already_redeemed", "ten kod już został użyty przez ciebie"},
                                            {"expired", "promocja się skończyła"},
                                            {"other", "błąd"}}) {
        backend.function("redeemPromoCode").refuse(141, name);
        EXPECT_EQ(run(requests::redeemPromoCode, {"lato"}).endings, "abandoned");
        device.advance(600ms);
        EXPECT_THAT(phone.texts(), ElementsAre(text));
        device.advance(5s);
    }
    // Only a lost answer is left for the caller to report.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{{noAnswer, ""}, {502, "<html>"}}) {
        device.http().answer("", "", body, status);
        EXPECT_EQ(run(requests::redeemPromoCode, {"lato"}).endings, "error");
        // Time for a toast to appear, so that finding none means something.
        device.advance(600ms);
        EXPECT_THAT(phone.texts(), IsEmpty());
    }
}

TEST_F(ReplyFamilies, ADeadSessionLeadsBackToTheSplash)
{
    logIn();
    standIn("splash");
    openFrom("home", "idle");
    // Code 209 is the refusal that ends the session.
    backend.query("News").refuse(209);

    EXPECT_EQ(run(requests::getNews).endings, "abandoned");
    // The token and the history are cleared at once, before the scene changes.
    EXPECT_EQ(sessionToken(), "");
    EXPECT_THAT(app().history(), IsEmpty());
    // The two steps pin the delay: after 480 ms the message is up and the old scene still stands,
    // and at 500 ms the splash takes over.
    device.advance(480ms);
    EXPECT_TRUE(phone.shows(app().strings.getKey("message_nodata_title")));
    EXPECT_EQ(currentScene(), "idle");
    device.advance(20ms);
    EXPECT_EQ(currentScene(), "splash");
}

TEST_F(ReplyFamilies, ADeadSessionWaitsOutALockBeforeStartingOver)
{
    logIn();
    standIn("splash");
    backend.query("News").refuse(209);
    app().lockUi(true);

    EXPECT_EQ(run(requests::getNews).endings, "abandoned");
    // Well past the 500 ms after which the splash is due, so the move falls into the lock and must
    // be made up for once the lock is lifted, not lost.
    device.advance(2s);
    app().lockUi(false);
    expectScene("splash");
}

} // namespace
} // namespace fuvo
