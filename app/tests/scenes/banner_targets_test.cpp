/*
 * Tests the news list, the web page opened from a banner and the dev screen on a simulated phone.
 * The news tests script the backend's answer, open the screen and reopen it from home, moving the
 * clock on when the kept news should expire.
 */
#include "app/data/records/feed.h"
#include "app/tests/support/test_app.h"

namespace fuvo {
namespace {

using nlohmann::json;
using testing::ElementsAre;

class NewsScreen : public TestApp {
protected:
    Endpoint news = backend.query("News");
};

TEST_F(NewsScreen, OpensOnlyTheNewsThatHaveAnAddressAndAsksOnceAnHour)
{
    // The second entry has no url, so the tap on it must open nothing.
    news.answer(json::array({{{"title", "Nowy lokal"}, {"url", "https://example.com/new"}}, {{"title", "Święta"}}}));
    open("news");
    phone.tap("Święta");
    phone.tap("Nowy lokal");
    EXPECT_THAT(device.system().openedUrls, ElementsAre("https://example.com/new"));

    openFrom("home", "news");
    phone.expect("Nowy lokal");
    EXPECT_EQ(news.count(), 1);

    news.answer(json::array());
    // 61 minutes take the kept news past its hour, so the empty answer is read and shown. The
    // reopening above was still served from the first read.
    device.clock().set(device.clock().now() + 61min);
    openFrom("home", "news");
    phone.expect("Niestety, ale tutaj jeszcze jest pusto");
}

TEST_F(NewsScreen, StopsItsLoaderAfterAnyFailure)
{
    news.failTransport();
    open("news");
    phone.expect(failureToast());
    EXPECT_FALSE(showsLoader());

    news.refuse(107);
    openFrom("home", "news");
    phone.expect("Niedozwolone zapytanie");
    EXPECT_FALSE(showsLoader());
}

using WebPageScreen = TestApp;

TEST_F(WebPageScreen, ShowsTheBannersPageUntilItIsLeft)
{
    openFrom("home", "iframe");
    // Without a Promote there is no address to load, so no page is opened.
    EXPECT_FALSE(device.web().hasOpenPage());

    openFrom("home", "iframe", Promote{.url = "https://example.com/about"});
    EXPECT_THAT(device.web().loadedUrls, ElementsAre("https://example.com/about"));
    phone.pressBack();
    expectScene("home");
    EXPECT_FALSE(device.web().hasOpenPage());
}

using DevScreen = TestApp;

TEST_F(DevScreen, OpensByNameAndGoesBack)
{
    openFrom("home", "dev");
    phone.expect("Dev info");
    phone.pressBack();
    expectScene("home");
}

} // namespace
} // namespace fuvo
