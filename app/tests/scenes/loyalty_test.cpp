/*
 * Drives the screens for rewards, redeemed rewards and promo codes against a fake backend and
 * checks what they show, send and store. Small builders make the JSON records, and a fixture per
 * screen holds the endpoints and the taps its tests repeat. Tests steer the order of events by
 * holding an endpoint, acting on the phone and then releasing the answer. Many look at requests
 * that fail or lose their answer, where points must not be spent twice nor a code be lost. An
 * endpoint keeps its last answer and its count through a test, so later steps build on earlier
 * ones.
 */
#include "app/data/glyphs.h"
#include "app/data/screen_params/loyalty.h"
#include "app/data/screen_params/store.h"
#include "app/fragments/reward/reward_rules.h"
#include "app/misc/reward_price.h"
#include "app/tests/support/records.h"
#include "app/tests/support/test_app.h"
#include "platform/core/encoding.h"

namespace fuvo {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// Refusing a request with this code leads to the splash screen, unlike the other failures here,
// which leave the customer in place.
constexpr int deadSession = 209;

// The id equals the name, so a redeem of `Kawa` sends `Kawa` as its id. The stock of 2 is what the
// page shows as `zostało: 2 szt.`, and `changes` is laid over these defaults.
json reward(const std::string& name, double price, const json& changes = json::object())
{
    return patched({{"objectId", name},
                    {"name", name},
                    {"price", price},
                    {"stock", 2},
                    {"tag", "treats"},
                    {"state", "ready"},
                    {"target", "fuvo"}},
                   changes);
}

// A list holds no rewards itself: those whose `tag` equals its own are shown under it.
json rewardList(const std::string& name, const std::string& tag)
{
    return {{"objectId", name}, {"name", name}, {"tag", tag}, {"targetType", "reward"}};
}

// The id is the one the tests save as the customer's card, so the read of `card` finds it.
json card(double points)
{
    return {{"objectId", "card"}, {"points", points}};
}

json redeemedRecord(const std::string& id, const json& of)
{
    return {{"objectId", id}, {"state", "redeemed"}, {"reward", of}};
}

class LoyaltyTest : public TestApp {
protected:
    // Counts from the app's clock, not the machine's, in whole seconds since the epoch. Two hours
    // ahead is shown as 14:00 and three as 15:00, so the texts the tests expect stay fixed.
    [[nodiscard]] std::int64_t inHours(int hours)
    {
        const Timestamp time = app().platform.clock.now() + std::chrono::hours{hours};
        return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    }

    // A request that ended but left its loader or its lock on input behind fails here.
    void expectAtRest()
    {
        EXPECT_FALSE(showsLoader());
        EXPECT_TRUE(app().isInputFree());
    }
};

// Progress is points over price, held between 0 and 1: 2 of 8 gives 0.25, and 20 of 8 gives 1. A
// price of 0 has no quotient, so 0 points count as full and -1 as empty. A preview offers no
// action even when the points suffice.
TEST(RewardRules, TheButtonAndTheBarFollowPriceAndPoints)
{
    using enum RewardAction;
    const struct {
        RewardState state;
        double price;
        double points;
        RewardAction action;
        double progress;
    } cases[] = {{RewardState::ready, 8, 8, redeem, 1},
                 {RewardState::ready, 8, 20, redeem, 1},
                 {RewardState::ready, 0, 0, redeem, 1},
                 {RewardState::ready, 8, 2, shortOfPoints, 0.25},
                 {RewardState::ready, 0, -1, shortOfPoints, 0},
                 {RewardState::preview, 8, 8, none, 1},
                 {RewardState::other, 8, 0, none, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.points << " points for a price of " << each.price);
        const Reward offered{.price = each.price, .state = each.state};
        EXPECT_EQ(actionFor(offered, each.points), each.action);
        EXPECT_EQ(progressTowards(offered, each.points), each.progress);
    }
    EXPECT_EQ(actionFor(RewardRedeemed{.state = RedeemedState::other}), none);
}

TEST_F(LoyaltyTest, AFailedLoadSaysSoInsteadOfShowingNothing)
{
    // Without a saved card id the rewards scene would have no card to read, and so no read that
    // could fail.
    app().save_data.set(saved::fuvoLoyaltyCardObjectId, "card");
    const struct {
        const char* scene;
        Endpoint endpoint;
    } cases[] = {{"rewards", backend.read("LoyaltyCardUser", "card")},
                 {"rewards_redeemed", backend.query("RewardRedeemed")},
                 {"promo_codes", backend.query("PromoCodeRedeemed")}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scene);
        each.endpoint.failTransport();
        openFrom("account", each.scene);
        phone.expect(failureToast());
        expectAtRest();
        // Waits for the toast to go, so that the next scene cannot pass on the toast of the one
        // before.
        phone.expectNo(failureToast());
    }
}

// The card's 5 points pay for `Kawa` exactly and fall short of `Tort` at 8, so one setup serves
// both outcomes.
class RewardsTest : public LoyaltyTest {
protected:
    RewardsTest()
    {
        app().save_data.set(saved::fuvoLoyaltyCardObjectId, "card");
        cards.answer(card(5));
        // `Puste` has a tag that no reward bears, and `Te same` repeats the tag of `Smakołyki`;
        // neither may appear as a heading. `Zguba` is the reverse case, a reward whose tag no list
        // bears.
        lists.answer(
            {rewardList("Puste", "nothing"), rewardList("Smakołyki", "treats"), rewardList("Te same", "treats")});
        rewards.answer({reward("Kawa", 5), reward("Tort", 8), reward("Zguba", 9, {{"tag", "unlisted"}})});
        records.answer(json::array());
    }

    // Needs the overlay of `Kawa` to be open with its button enabled, as the price of 5 is part of
    // the button's text. The second tap answers the question that the first one raises.
    void confirmRedemption()
    {
        phone.tap("ODBIERZ ZA 5 punktów");
        phone.tap("tak, odbieram");
    }

    void openCoffee()
    {
        openFrom("account", "rewards");
        phone.tap("Kawa");
    }

    Endpoint cards = backend.read("LoyaltyCardUser", "card");
    Endpoint lists = backend.query("List");
    Endpoint rewards = backend.query("Reward");
    Endpoint redeem = backend.function("redeemReward");
    Endpoint records = backend.query("RewardRedeemed");
};

TEST_F(RewardsTest, GroupsTheRewardsUnderListsThatAreReadOnce)
{
    cards.answer(card(0));
    openFrom("account", "rewards");
    phone.expect("Punkty: 0");
    phone.expect("SMAKOŁYKI");
    phone.expect("5 pkt. | zostało: 2 szt.");
    for (const char* hidden : {"PUSTE", "TE SAME", "Zguba"})
        EXPECT_FALSE(phone.shows(hidden)) << hidden;
    expectAtRest();

    // A swipe to the right leaves the screen as the back key would.
    phone.drag({100, 400}, {900, 400});
    expectScene("account");
    // With this cache entry gone, the single read of the lists expected below cannot be owed to
    // it.
    app().api.clearCache("getListsRewards");
    rewards.hold();
    open("rewards");
    // The rewards are still held at this point, so a second visit has to wait for them without a
    // loader.
    EXPECT_FALSE(showsLoader());
    rewards.release(json::array({reward("Lody", 1)}));
    phone.expect("Lody");
    EXPECT_EQ(lists.count(), 1);
}

TEST_F(RewardsTest, AsksForTheListsAgainAfterTheyFailed)
{
    lists.failTransport();
    openFrom("account", "rewards");
    phone.expect(failureToast());
    phone.expect("Punkty: 5");
    expectAtRest();
    // The rewards are asked for only after the lists have come, so a failed list stops the load
    // there. The card is read independently, which is why its points are shown all the same.
    EXPECT_EQ(rewards.count(), 0);

    lists.answer(json::array({rewardList("Smakołyki", "treats")}));
    openFrom("account", "rewards");
    phone.expect("Kawa");
}

// Goes from the screen to the same screen. The second of waiting lets the first visit end while
// the second one's request is still open; if that end cancelled it, `Lody` would never be drawn.
TEST_F(RewardsTest, TheEndOfOneVisitLeavesTheRequestOfTheNextAlone)
{
    open("rewards");
    rewards.hold();
    app().goTo("rewards");
    phone.wait(1s);
    rewards.release(json::array({reward("Lody", 1)}));
    phone.expect("Lody");
}

// This is the first read of the card. When a later read fails after a redemption, the saved id is
// kept instead.
TEST_F(RewardsTest, ForgetsACardThatFailsAndGoesBack)
{
    cards.failTransport();
    openFrom("account", "rewards");
    expectScene("account");
    EXPECT_FALSE(app().save_data.has(saved::fuvoLoyaltyCardObjectId));
}

// Home lies below the account scene, so going back a second time would show up as home.
TEST_F(RewardsTest, GoesBackOnlyOnceWhenLeftBeforeItsCardFails)
{
    cards.hold();
    standIn("home");
    open("home");
    openFrom("account", "rewards");
    phone.pressBack();
    // A card without `points` counts as a failed one, so its id is forgotten although the screen
    // has already been left.
    cards.release({{"objectId", "card"}});
    phone.wait(2s);
    EXPECT_EQ(currentScene(), "account");
    EXPECT_FALSE(app().save_data.has(saved::fuvoLoyaltyCardObjectId));
}

TEST_F(RewardsTest, ExplainsHowToEarnThePointsThatAreMissing)
{
    openFrom("account", "rewards");
    phone.tap("Tort");
    phone.tap("ODBIERZ ZA 8 punktów");
    phone.expect("w aplikacji Fuvo food dostaniesz 1 punkt");
    EXPECT_EQ(redeem.count(), 0);
}

TEST_F(RewardsTest, SpendsThePointsOnceAndLeadsToTheRedeemedRewards)
{
    openCoffee();
    confirmRedemption();
    // The redemption id differs from run to run, so it is only checked to be there and then taken
    // out before the rest is compared.
    json sent = redeem.lastBody();
    EXPECT_FALSE(sent.value("redemption_id", "").empty());
    sent.erase("redemption_id");
    EXPECT_EQ(sent, json({{"target", "fuvo"}, {"reward_object_id", "Kawa"}}));
    EXPECT_TRUE(showsLoader());
    EXPECT_FALSE(app().isInputFree());

    // The card is read again after a redeem. Holding that read opens the gap in which the old 5
    // points are still known and a second tap could spend them again.
    cards.hold();
    redeem.release();
    phone.tap("moje nagrody");
    expectScene("rewards_redeemed");
    // The button may still be seen here, but it must not raise its question until the card has
    // been read.
    phone.tap("ODBIERZ ZA 5 punktów");
    EXPECT_FALSE(phone.shows("Odebrasz?"));

    cards.release(card(0));
    phone.expectNo("ODBIERZ ZA");
    EXPECT_EQ(app().services.loyalty_card.getCard()->points, 0);
}

// After `not_enough_points` the overlay stays open, so the second confirm needs no new tap on the
// reward. Only `no_reward_available` closes it, with a message of its own in place of the general
// toast.
TEST_F(RewardsTest, ReportsAFailedRedemptionAndClosesOnlyForARewardThatIsGone)
{
    openCoffee();
    redeem.refuse(FakeBackend::scriptFailed, "not_enough_points");
    confirmRedemption();
    phone.expect(failureToast());
    expectAtRest();
    phone.expectNo(failureToast());

    redeem.refuse(FakeBackend::scriptFailed, "no_reward_available");
    confirmRedemption();
    phone.expect("ta nagroda się już skończyła");
    EXPECT_FALSE(phone.shows(failureToast()));
    phone.expectNo("ODBIERZ ZA");
    expectAtRest();
}

TEST_F(RewardsTest, ARedeemWhoseAnswerWasLostIsDoneOnceUnderItsIdHoweverOftenItIsSent)
{
    // As the server: a redeem waits its turn, so the customer's records do not show it yet; a repeat of its id comes
    // after it and is answered as done. The answers of the first sends are lost after the redeem took effect.
    std::vector<std::string> ids;
    std::size_t redeems = 0;
    int lostAnswers = 1;
    device.http().answerWith("POST", "/functions/redeemReward", [&](const platform::HttpRequest& request) {
        const std::string id = json::parse(request.body).value("redemption_id", "");
        // Counts distinct ids, as a server that ignores repeats would. A request without an id
        // counts as a new redeem, so leaving the id out would show in the total.
        if (id.empty() || std::ranges::find(ids, id) == ids.end())
            ++redeems;
        ids.push_back(id);
        // Counts down on every request and goes below zero: set to 1, it loses the first answer
        // and lets the second through. It must be set anew before more answers can be lost.
        if (lostAnswers-- > 0)
            return platform::HttpResponse{};
        return platform::HttpResponse{200, {}, json{{"result", {{"status", 200}}}}.dump()};
    });
    cards.answer(card(10));
    openCoffee();
    confirmRedemption();
    phone.expect("Odebrane!");
    EXPECT_FALSE(phone.shows(failureToast()));
    phone.expectNo("ODBIERZ ZA");
    // One confirm made both requests: the app repeats a redeem by itself when no answer comes, and
    // under the same id.
    ASSERT_EQ(ids.size(), 2);
    EXPECT_FALSE(ids[0].empty());
    EXPECT_EQ(ids[1], ids[0]);
    EXPECT_EQ(redeems, 1);
    phone.tap("moje nagrody");
    expectScene("rewards_redeemed");

    // Another redeem of the same reward, whose outcome cannot be learnt: a confirm in a later overlay sends its id
    // again.
    phone.pressBack();
    // Loses the first send and its automatic repeat, so this confirm ends without any answer.
    lostAnswers = 2;
    phone.tap("Kawa");
    confirmRedemption();
    phone.expect("nagroda mogła zostać odebrana");
    phone.tap("ok");
    phone.expectNo("ODBIERZ ZA");
    ASSERT_EQ(ids.size(), 4);
    // The first redeem was settled, so the next one gets a new id. The one after that was never
    // settled, so its id is kept until an answer comes: five requests carry two ids and make two
    // redeems.
    EXPECT_NE(ids[2], ids[0]);
    EXPECT_EQ(ids[3], ids[2]);
    EXPECT_EQ(redeems, 2);
    phone.wait(400ms);
    phone.tap("Kawa");
    confirmRedemption();
    phone.expect("Odebrane!");
    ASSERT_EQ(ids.size(), 5);
    EXPECT_EQ(ids[4], ids[2]);
    EXPECT_EQ(redeems, 2);
}

TEST_F(RewardsTest, ARedemptionThatFailedIsOfferedAgainOnceTheCardAndRewardsAreReadAgain)
{
    cards.answer(card(10));
    openCoffee();
    redeem.refuse(FakeBackend::scriptFailed, "not_enough_points");
    rewards.hold();
    confirmRedemption();
    phone.expect(failureToast());
    // A refusal is repeated once too, so one confirm makes two requests. The successful confirm
    // below adds a single one, which gives 3.
    EXPECT_EQ(redeem.count(), 2);
    EXPECT_EQ(cards.count(), 2);
    // Until the rewards under the overlay are read too.
    EXPECT_FALSE(app().isInputFree());
    rewards.release(json::array({reward("Kawa", 5)}));
    expectAtRest();
    phone.expectNo(failureToast());

    redeem.answer();
    confirmRedemption();
    phone.expect("Odebrane!");
    EXPECT_EQ(redeem.count(), 3);
}

// The new read of the card is only a check here: its failure raises no second toast and changes
// neither the points shown nor the saved id.
TEST_F(RewardsTest, ACardThatFailsAfterAFailedRedemptionLeavesTheScreenAsItWas)
{
    openCoffee();
    redeem.refuse(FakeBackend::scriptFailed, "not_enough_points");
    cards.failTransport();
    confirmRedemption();
    phone.expect(failureToast());
    phone.expectNo(failureToast());
    phone.wait(1s);
    EXPECT_FALSE(phone.shows(failureToast()));
    EXPECT_EQ(currentScene(), "rewards");
    phone.expect("Punkty: 5");
    EXPECT_TRUE(app().save_data.has(saved::fuvoLoyaltyCardObjectId));
    EXPECT_EQ(cards.count(), 2);
    EXPECT_EQ(rewards.count(), 2);
    expectAtRest();
}

// When both sends are lost the points may or may not be gone, so the customer is sent to look at
// the redeemed rewards. Input stays locked until the card is read, and then the overlay closes, so
// the button is not offered on points that may be out of date.
TEST_F(RewardsTest, ARedemptionWhoseOutcomeCannotBeReadIsNotOfferedAgain)
{
    const std::string doubt = "nagroda mogła zostać odebrana. Sprawdź 'Moje nagrody'";
    cards.answer(card(10));
    openCoffee();
    redeem.failTransport();
    // The points may have been spent: the screen waits for the card.
    cards.hold();
    confirmRedemption();
    phone.expect(doubt);
    EXPECT_FALSE(phone.shows(failureToast()));
    EXPECT_FALSE(app().isInputFree());
    cards.release(card(5));
    phone.tap("ok");
    phone.expectNo(doubt);
    phone.expectNo("ODBIERZ ZA");
    phone.expect("Punkty: 5");
    EXPECT_FALSE(phone.shows(failureToast()));
    EXPECT_EQ(redeem.count(), 2);
    EXPECT_EQ(currentScene(), "rewards");
    expectAtRest();

    // Nor can the card be read: the screen has no points to offer the rewards for.
    phone.wait(400ms);
    phone.tap("Kawa");
    cards.failTransport();
    confirmRedemption();
    phone.expect(doubt);
    // Unlike after a refusal, the old points cannot be trusted here, so the screen is left. The
    // saved id stays, since the card itself was not found to be bad.
    expectScene("account");
    EXPECT_FALSE(phone.shows(failureToast()));
    phone.expectNo("ODBIERZ ZA");
    EXPECT_EQ(redeem.count(), 4);
    EXPECT_TRUE(app().save_data.has(saved::fuvoLoyaltyCardObjectId));
    expectAtRest();
}

// The first send decides what is said: if its answer was lost, the redeem may have taken effect
// and the doubt is shown; if it was refused, the general toast is. The repeat is lost in all three
// cases and must not add a message of its own.
TEST_F(RewardsTest, AFailedRedemptionThatCannotBeCheckedIsReportedOnce)
{
    const std::string doubt = "nagroda mogła zostać odebrana";
    const std::string refusal = json{{"code", FakeBackend::scriptFailed}, {"error", "not_enough_points"}}.dump();
    const struct {
        const char* road;
        bool isAnswerLost;
        bool hasCard;
        int failureToasts;
    } cases[] = {{"a lost answer, a lost check", true, true, 0},
                 {"a lost answer, a lost check, no card", true, false, 0},
                 {"a refusal, a lost check, no card", false, false, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.road);
        cards.answer(card(10));
        openCoffee();
        // Set after the overlay is open, so it meets only the read that checks the card after the
        // redemption.
        if (each.hasCard)
            cards.answer(card(5));
        else
            cards.failTransport();
        // The count runs on over the cases, so each one is measured from where it began: one send
        // and one repeat.
        const std::size_t redeems = redeem.count();
        redeem.hold();
        confirmRedemption();
        if (each.isAnswerLost)
            device.http().releaseAsTransportFailure("POST", "/functions/redeemReward");
        else
            device.http().release("POST", "/functions/redeemReward", refusal, 400);
        // Ends the repeat, which the app sends once the first request has come to its end.
        device.http().releaseAsTransportFailure("POST", "/functions/redeemReward");

        if (each.hasCard)
            phone.expect("Punkty: 5");
        else
            expectScene("account");
        phone.wait(300ms);
        EXPECT_EQ(phone.shows(doubt), each.isAnswerLost);
        EXPECT_EQ(std::ranges::count(phone.texts(), failureToast()), each.failureToasts);
        EXPECT_EQ(redeem.count(), redeems + 2);
        if (phone.shows(doubt))
            phone.tap("ok");
        // Lets the messages run out, so that the next case counts only its own toasts.
        phone.wait(3s);
        expectAtRest();
    }
}

// A single press has to remove both the question and the overlay under it while the screen itself
// stays.
TEST_F(RewardsTest, TakesItsQuestionAlongWhenTheBackKeyClosesTheOverlay)
{
    openCoffee();
    phone.tap("ODBIERZ ZA 5 punktów");
    phone.pressBack();
    phone.expectNo("Odebrasz?");
    EXPECT_EQ(currentScene(), "rewards");
}

class RedeemedRewardsTest : public LoyaltyTest {
protected:
    // Despite its name this gives an answer at once: a list with one record, `mine`. The changes
    // are laid over the record, not over the reward inside it, so a `code` or `state` belongs to
    // what the customer holds.
    void hold(const json& changes)
    {
        const json cinema = reward("Kino", 10,
                                   {{"expirationDate", inHours(2)},
                                    {"howToUse", "Pokaż w kasie."},
                                    {"source", {{"name", "Pod Chmurką"}, {"url", "https://kino.test"}}}});
        const json record = {{"objectId", "mine"}, {"state", "redeemed"}, {"reward", cinema}};
        records.answer(json::array({patched(record, changes)}));
    }

    // Needs the overlay of a reward that has not been used yet, and sends the use with its last
    // tap.
    void activate()
    {
        phone.tap("AKTYWUJ NAGRODĘ");
        phone.expect("Zrealizuj w ciągu 20 minut.");
        phone.tap("Aktywuj");
    }

    Endpoint records = backend.query("RewardRedeemed");
    Endpoint use = backend.function("useReward");
};

// Goes through an empty list, a lost request and a dead session; the last also has to free the
// loader while the scene changes.
TEST_F(RedeemedRewardsTest, SaysWhenThereAreNoneAndStopsItsLoaderOnAnyFailure)
{
    records.answer(json::array());
    open("rewards_redeemed");
    phone.expect("Nie masz aktywnych nagród.");

    records.failTransport();
    open("rewards_redeemed");
    expectAtRest();

    standIn("splash");
    records.refuse(deadSession);
    open("rewards_redeemed");
    expectScene("splash");
    expectAtRest();
}

TEST_F(RedeemedRewardsTest, ActivatesAfterAFailedTryAndShowsTheOnlyFormAtOnce)
{
    hold({{"code", "A1B2C3"}});
    open("rewards_redeemed");
    phone.tap("ważne do: Dzisiaj");
    phone.expect("Ważne do: Dzisiaj | 14:00");
    use.failTransport();
    activate();
    phone.expect(failureToast());
    expectAtRest();
    phone.expectNo(failureToast());

    use.hold();
    activate();
    EXPECT_FALSE(app().isInputFree());
    // Despite the field's name this is the id of the redeemed record, `mine`, not that of the
    // reward, `Kino`.
    EXPECT_EQ(use.lastBody()["reward_object_id"], "mine");
    // Answers the read that follows the use. This record has no code, so the `A1B2C3` shown next
    // comes from the record as it was before.
    hold({{"state", "used"}});
    use.release();
    phone.expect("A1B2C3");
    phone.tap("ok");
    phone.wait(1s);
    phone.expect("ZOBACZ INFORMACJE NAGRODY");

    // A drag downwards closes the overlay and uncovers the row, which the new read has marked as
    // used.
    phone.drag({500, 600}, {500, 1800});
    phone.expectNo("ZOBACZ INFORMACJE NAGRODY");
    phone.expect("Kino | UŻYTY");
    expectAtRest();
}

TEST_F(RedeemedRewardsTest, AUseWhoseAnswerWasLostHandsTheCodeOverWhenTriedAgain)
{
    hold({{"code", "A1B2C3"}});
    open("rewards_redeemed");
    phone.tap("Kino");
    use.failTransport();
    activate();
    phone.expect(failureToast());
    phone.expectNo(failureToast());

    // The use had landed, and the record says so.
    use.refuse(FakeBackend::scriptFailed, "already_used");
    // The code differs from the first one, which proves that it is taken from the record read
    // after the refusal and not from the one on the screen.
    hold({{"state", "used"}, {"code", "D4E5F6"}});
    activate();
    phone.expect("D4E5F6");
    EXPECT_FALSE(phone.shows(failureToast()));
    phone.tap("ok");
    phone.wait(1s);
    phone.expect("ZOBACZ INFORMACJE NAGRODY");
    phone.pressBack();
    phone.expect("Kino | UŻYTY");
    expectAtRest();
}

TEST_F(RedeemedRewardsTest, AUseRefusedAsDoneIsReportedWhenItsRecordDoesNotShowIt)
{
    hold({{"code", "A1B2C3"}});
    open("rewards_redeemed");
    phone.tap("Kino");
    use.refuse(FakeBackend::scriptFailed, "already_used");
    // Ends with the button back in the open overlay, so it can run three times in a row. The
    // customer must not be given the code unless the record confirms the use.
    const auto expectRefused = [this] {
        activate();
        phone.expect(failureToast());
        EXPECT_FALSE(phone.shows("A1B2C3"));
        expectAtRest();
        phone.expectNo(failureToast());
        phone.expect("AKTYWUJ NAGRODĘ");
    };
    // Set once the overlay is open, so it is the check after the refusal that fails, not the list
    // itself.
    records.failTransport();
    expectRefused();
    // Still waiting to be used, or gone.
    records.answer(json::array({patched(redeemedRecord("mine", reward("Kino", 10)), {{"code", "A1B2C3"}})}));
    expectRefused();
    records.answer(json::array());
    expectRefused();
}

// The use succeeded, so a failed reload stays silent: a toast over the code would look as if the
// use had failed. The second read in the count is that reload.
TEST_F(RedeemedRewardsTest, AListThatFailsAfterAUseKeepsItsRowsAndLeavesTheCodeAlone)
{
    hold({{"code", "A1B2C3"}});
    use.answer();
    open("rewards_redeemed");
    phone.tap("Kino");
    records.failTransport();
    activate();
    phone.expect("A1B2C3");
    EXPECT_EQ(records.count(), 2);
    phone.wait(500ms);
    EXPECT_FALSE(phone.shows(failureToast()));
    phone.tap("ok");
    phone.pressBack();
    phone.expect("ważne do: Dzisiaj");
    expectAtRest();
}

// With a code, a file and a link there is a choice to make, so each round asks for the form again.
// The addresses must open in the order of the taps: file, link, then the reward's source.
TEST_F(RedeemedRewardsTest, HandsAUsedRewardOverAgainWithoutARequest)
{
    const json file = FakeBackend::file("coupon.png");
    hold({{"state", "used"}, {"code", "A1B2C3"}, {"image", file}, {"url", "https://kino.test/bilet"}});
    open("rewards_redeemed");
    phone.tap("Kino | UŻYTY");
    for (const char* form : {"plik", "link"}) {
        phone.tap("ZOBACZ INFORMACJE NAGRODY");
        phone.tap("użyj ponownie");
        phone.tap(form);
        phone.wait(1s);
    }
    phone.tap("Pod Chmurką");
    EXPECT_THAT(device.system().openedUrls,
                ElementsAre(file["url"].get<std::string>(), "https://kino.test/bilet", "https://kino.test"));
    EXPECT_EQ(use.count(), 0);
}

// The name falls back to `Nagroda`, and with nothing to hand over the customer gets a plain
// confirmation.
TEST_F(RedeemedRewardsTest, ARecordWithoutItsRewardOrAnyFormCanStillBeUsed)
{
    hold({{"reward", nullptr}});
    use.answer();
    open("rewards_redeemed");
    phone.tap("Nagroda");
    activate();
    phone.expect("Nagroda została aktywowana.");
}

class PromoCodesTest : public LoyaltyTest {
protected:
    // The changes go into `parent`, the definition of the code, not into the record around it. The
    // value of 0.15 is shown as 15%, and the expiry in three hours as 15:00.
    [[nodiscard]] json code(const std::string& word, const json& changes = json::object())
    {
        const json definition = {{"objectId", word},
                                 {"code", word},
                                 {"name", "Rabat"},
                                 {"targetType", "store"},
                                 {"target", "pizzeria"},
                                 {"deliveryType", "all"},
                                 {"discountTarget", "order"},
                                 {"discountType", "percent"},
                                 {"value", 0.15},
                                 {"expirationDate", inHours(3)}};
        return {
            {"objectId", word}, {"stock", 1}, {"expirationDate", inHours(3)}, {"parent", patched(definition, changes)}};
    }

    /// Into a field that shows `shown`.
    void add(const std::string& typed, const std::string& shown = "KOD")
    {
        phone.tap(glyphs::plus);
        // The field is found by the text it shows: the hint `KOD` while empty, or the last code
        // sent if that is offered again. A wrong `shown` therefore finds no field to type into.
        phone.type(shown, typed);
        phone.tap("Zapisz");
        phone.wait(500ms);
    }

    // Asks the app's shared store of codes rather than the screen, so it also works after the
    // screen has been left. Codes that do not fit `pizzeria` or collection would not be counted.
    [[nodiscard]] std::size_t storedCount()
    {
        return app().promo_codes.getAvailable("pizzeria", 100, DeliveryType::collect).size();
    }

    Endpoint codes = backend.query("PromoCodeRedeemed");
    Endpoint redeem = backend.function("redeemPromoCode");
};

// `żółw` belongs to one store and leads there, while `wszędzie` holds for all of them and so has
// no store to open. Both can be used at `pizzeria`, hence the count of 2.
TEST_F(PromoCodesTest, ListsAndStoresTheCodesAndLeadsOnlyToACodesOwnStore)
{
    const json wordy = {{"description", "Na jesień\ni na zimę"}, {"deliveryType", "collect"}};
    codes.answer({code("żółw", wordy), code("wszędzie", {{"targetType", "all"}})});
    standIn("store");
    open("promo_codes");
    phone.expect("wartość zniżki: 15%\nważne do: Dzisiaj | 15:00");
    phone.expect("WSZĘDZIE | Rabat");
    // The first line of a two-line description has to end above the next code, or the rows would
    // overlap.
    EXPECT_LT(phone.find("Na jesień")->bottom, phone.find("WSZĘDZIE")->top);
    EXPECT_EQ(storedCount(), 2);

    phone.tap("WSZĘDZIE | Rabat");
    EXPECT_EQ(currentScene(), "promo_codes");
    phone.tap("ŻÓŁW | Rabat");
    expectScene("store");
    EXPECT_EQ(standInParams<StoreParams>()->store_object_id, "pizzeria");
}

TEST_F(PromoCodesTest, ARefusalLeavesTheListAndASuccessLoadsItAgain)
{
    codes.answer(json::array());
    open("promo_codes");
    redeem.refuse(FakeBackend::scriptFailed, "already_redeemed");
    add("Lato ");
    // Capitals are lowered, but the space at the end is sent as typed.
    EXPECT_EQ(redeem.lastBody()["code"], "lato ");
    phone.expect("ten kod już został użyty przez ciebie");
    phone.expect("Nie masz aktywnych kodów promocyjnych.");
    expectAtRest();
    // Still the read from opening the screen: a refusal changes nothing on the server, so the list
    // is not asked for again.
    EXPECT_EQ(codes.count(), 1);

    redeem.answer();
    codes.answer(json::array({code("zima")}));
    add("zima");
    phone.expect("ZIMA | Rabat");
    EXPECT_FALSE(phone.shows("Nie masz"));
    expectAtRest();
}

// The redeem went through but the new list did not come. The old rows and the stored code must
// outlast it, as an empty list would wrongly take `zima` away.
TEST_F(PromoCodesTest, AListThatFailsAfterARedeemLeavesTheCodesShown)
{
    codes.answer(json::array({code("zima")}));
    open("promo_codes");
    phone.expect("ZIMA | Rabat");
    redeem.answer();
    codes.failTransport();
    add("lato");
    phone.expect(failureToast());
    EXPECT_TRUE(phone.shows("ZIMA | Rabat"));
    EXPECT_EQ(storedCount(), 1);
    expectAtRest();
}

TEST_F(PromoCodesTest, TheLastCodeSentIsOfferedAgainUntilTheListHoldsIt)
{
    // Opens the dialog and leaves it open, so the caller has to cancel it before adding another
    // code.
    const auto expectOffered = [this](const std::string& field) {
        phone.expectNo(failureToast());
        phone.tap(glyphs::plus);
        phone.expect("Wpisz kod promocyjny");
        phone.wait(500ms);
        EXPECT_TRUE(phone.showsExactly(field)) << field;
    };
    const auto cancel = [this] {
        phone.tap("Anuluj");
        phone.wait(500ms);
    };
    codes.answer(json::array({code("zima")}));
    open("promo_codes");
    redeem.failTransport();
    add("lato");
    phone.expect(failureToast());
    expectOffered("lato");
    cancel();

    // A refused code takes its place, so that a typo can be mended.
    redeem.refuse(FakeBackend::scriptFailed, "not_found");
    add("latto", "lato");
    phone.expect("kod promocyjny nie istnieje");
    expectOffered("latto");
    EXPECT_FALSE(phone.showsExactly("lato"));
    cancel();

    // This time the code was taken before its answer was lost.
    redeem.failTransport();
    // The redeem is reported as lost, yet the list that is read afterwards holds the code. That
    // settles it, and the field goes back to its hint although `Lato` was typed with a capital.
    codes.answer(json::array({code("zima"), code("lato")}));
    add("Lato", "latto");
    phone.expect(failureToast());
    phone.expect("LATO | Rabat");
    EXPECT_EQ(storedCount(), 2);
    expectAtRest();
    expectOffered("KOD");
    EXPECT_FALSE(phone.showsExactly("Lato"));
}

// The list asked for on opening is still unanswered when the redeem asks for a newer one. Its
// late, empty answer must be dropped, or it would wipe out `zima` on the screen and in the store.
TEST_F(PromoCodesTest, AListThatWasOvertakenIsNeitherDrawnNorStored)
{
    open("promo_codes");
    redeem.answer();
    codes.answer(json::array({code("zima")}));
    add("zima");
    phone.expect("ZIMA | Rabat");
    codes.release(json::array());
    phone.wait(1s);
    EXPECT_FALSE(phone.shows("Nie masz"));
    EXPECT_EQ(storedCount(), 1);
}

TEST_F(PromoCodesTest, ACodeThatIsAcceptedAfterLeavingStillReachesTheCheckout)
{
    codes.answer(json::array());
    openFrom("checkout", "promo_codes");
    phone.tap(glyphs::plus);
    // With the dialog open, back closes only the dialog; the next press, after the code is sent,
    // leaves the screen.
    phone.pressBack();
    phone.wait(500ms);
    EXPECT_FALSE(phone.shows("Wpisz kod promocyjny"));
    add("zima");
    phone.pressBack();
    expectScene("checkout");

    codes.answer(json::array({code("zima")}));
    // The screen is gone by now, but its success still has to bring the new list into the shared
    // store, from which the checkout can take the code.
    redeem.release();
    phone.wait(1s);
    EXPECT_EQ(storedCount(), 1);
    expectAtRest();
}

} // namespace
} // namespace fuvo
