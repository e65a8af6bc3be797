/*
 * Follows a customer around the feed of a section: its stores and promotions, the cuisines, the
 * banners and the ways back to it. Some tests put a plug between the app and the backend and pull
 * it at a chosen moment, to see what the screens keep, what they say and how they recover. Another
 * ends the session on the backend, and the app has to log in again by itself.
 */
#include "app/app.h"
#include "app/data/glyphs.h"
#include "platform/services/wall_clock.h"
#include "tests/journeys/journey.h"
#include "tests/journeys/network_plug.h"
#include "ui_framework/ui.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;

class FeedJourney : public Journey {
protected:
    /// The banners come in any order, so this turns them until the wanted one shows.
    void tapBanner(std::string_view title)
    {
        // Bounds the search: after ten turns without the title the loop ends, and the tap below
        // has nothing to find.
        constexpr int mostBanners = 10;
        waitForRest();
        const double width = app().ui.screen.contentWidth;
        // The banners lie above this label, so its top edge leads to them. The label must be on
        // the screen, as value() throws without it.
        const double y = phone().find("wszystkie").value().top - app().ui.screen.toPx(100);
        for (int turn = 0; turn < mostBanners && !phone().shows(title); ++turn) {
            // Drags from right to left across two fifths of the width, which brings up the next
            // banner.
            phone().drag({width * 0.7, y}, {width * 0.3, y});
            phone().wait(1s);
        }
        phone().tap(title);
    }

    void goBackTo(std::string_view scene)
    {
        waitForRest();
        phone().pressBack();
        expectScene(scene);
    }

    /// The app reaches the backend through it.
    void plugIn() { settings.api.host = plug.address(); }

    [[nodiscard]] std::string failureToast() { return app().strings.getKey("toast_error_tryagain"); }

    // Takes the real host when the fixture is built, before plugIn puts the plug's own address in
    // its place. So plugIn has to come before the app is launched.
    NetworkPlug plug{settings.api.host};

    /// Until the screen has loaded, takes input and has drawn its rows.
    void waitForRest()
    {
        phone().waitUntil("input to be free", [this] { return app().isInputFree(); });
        phone().wait(1s);
    }
};

TEST_F(FeedJourney, ASectionShowsItsStoresWithTheirPromotions)
{
    arriveOnFeed("Restauracje");
    for (const char* text : {"Długa 5", "RESTAURACJE", "wszystkie", "PROMOCJE"})
        phone().expect(text);
    for (const char* text : {"Gulasz z kaszą", "PIZZERIA BELLA WISŁA", "min. 25 zł", "SUSHI ŻURAW",
                             "OTWARTE | TYLKO ODBIÓR", "BELLA NOWA HUTA", "ZAMKNIĘTE", "RAMEN NOCNY LIS"})
        phone().scrollTo(text);
    EXPECT_EQ(app().stores.getStore("sushi")->label, "darmowa dostawa");
    EXPECT_FALSE(app().stores.isStoreAvailable("bakery"));
}

TEST_F(FeedJourney, ACuisineNarrowsTheWallsAndTheirGrid)
{
    arriveOnFeed();
    phone().tap("azjatycka");
    phone().tap("HITY OKOLICY");
    expectScene("grid");
    phone().expect("Zestaw z łososiem");
    // A dish that the chosen cuisine must leave out.
    EXPECT_FALSE(phone().shows("Szarlotka"));
}

TEST_F(FeedJourney, ATownWithoutStoresSaysSo)
{
    startAsNewCustomer();
    enterAddress("Zakopane", "Krupówki", "12");
    expectScene("category");
    phone().expect("BRAK LOKALI");
}

TEST_F(FeedJourney, BannersLeadToAScreenAStoreAndTheBrowser)
{
    arriveOnFeed();
    tapBanner("Co u nas?");
    expectScene("news");
    phone().expect("Witamy w Krakowie");
    goBackTo("category");

    tapBanner("Prosto z pieca");
    expectScene("store");
    phone().expect("Pizzeria Bella Wisła");

    returnToFeed("Restauracje");
    tapBanner("Kino Pod Chmurką");
    // Exactly one address, so the two banners before it opened their screens without the browser.
    EXPECT_THAT(host().openedUrls(), testing::ElementsAre(testing::EndsWith("/partner")));
}

TEST_F(FeedJourney, BackFromMinutesInAStoreTheFeedKeepsItsStoresWhenTheyCannotBeRead)
{
    plugIn();
    arriveOnFeed("Restauracje");
    // Taken once the feed is there, so its answers are at least as old as this and have passed two
    // minutes when the loop below ends.
    const platform::Timestamp read = app().platform.clock.now();
    phone().scrollAndTap("PIZZERIA BELLA WISŁA");
    expectScene("store");
    phone().expect("Margherita");
    // Kept answers expire by the phone's date and time, which no journey can move: this takes two real minutes.
    while (app().platform.clock.now() < read + 121s)
        phone().wait(1s);

    plug.pull();
    goBackTo("category");
    phone().expect(failureToast());
    waitForRest();
    // Where it was left, as a feed built again opens.
    EXPECT_TRUE(phone().shows("PIZZERIA BELLA WISŁA"));
    for (const char* text : {"ZAMKNIĘTE", "PROMOCJE", "RESTAURACJE"})
        phone().scrollTo(text);
}

TEST_F(FeedJourney, TheStoreListReadsTheStoresThatTheFeedCouldNot)
{
    plugIn();
    arriveOnFeed("Restauracje");
    // Starts the app again while the plug is still in. It is pulled when the sections show, so it
    // is the feed's own load that fails.
    launch();
    expectScene("start_section");
    plug.pull();
    chooseSection("Restauracje");
    expectScene("category");
    phone().expect(failureToast());
    waitForRest();
    phone().tap(glyphs::search);
    expectScene("stores");
    phone().expect("Nie udało się wczytać lokali. Spróbuj ponownie.");

    goBackTo("category");
    // The feed is not loaded again from here, so the stores that show up next were read by the
    // list itself.
    plug.putBack();
    waitForRest();
    phone().tap(glyphs::search);
    expectScene("stores");
    phone().expect("PIZZERIA BELLA WISŁA");
}

TEST_F(FeedJourney, AnExpiredSessionEndsALoadOnTheSplashScreenWhichLogsInAgain)
{
    arriveOnFeed();
    goBackTo("start_section");
    const nlohmann::json customer{{"__type", "Pointer"}, {"className", "_User"}, {"objectId", customerId()}};
    // The sessions are deleted on the backend alone. The app still holds its own and finds out
    // with its next request.
    for (const auto& session : backend.find("_Session", {{"user", customer}}))
        backend.call("DELETE", "/sessions/" + session["objectId"].get<std::string>());

    phone().tap("Wszystko");
    expectScene("splash");
    // The load was cut short by the change of scene, and its lock on the input must not outlive
    // it.
    EXPECT_TRUE(app().isInputFree());

    // Nobody has typed anything: the app gets back here by itself, and the same tap now leads to
    // the feed.
    expectScene("start_section");
    phone().tap("Wszystko");
    phone().expect("PROMOCJE");
}

} // namespace
} // namespace fuvo
