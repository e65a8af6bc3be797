/*
 * Runs a web view against a loopback HTTP server and works its page by touch. The test fills the
 * server's table of answers before it opens the view, and the addresses the view reports collect
 * in urls to be compared at the end. Pages load and paint in their own time, so the steps wait for
 * a text or a colour.
 */
#include "loopback_test.h"
#include "platform/display/stage.h"
#include "platform/display/web_view.h"

namespace platform {
namespace {

using namespace testing;

class RealWebPage : public LoopbackTest {
protected:
    void serve(const std::string& path, const std::string& html)
    {
        server.answers[path] = LoopbackServer::reply(200, html, "Content-Type: text/html; charset=utf-8\r\n");
    }

    void open(const std::string& path)
    {
        auto& view = phone.stage.root().add<WebView>({.x = 540, .y = 1300, .width = 1080, .height = 2000});
        view.onUrlRequest([this](const std::string& url) { urls.push_back(url); });
        view.request(server.url(path));
    }

    std::vector<std::string> urls;
};

TEST_F(RealWebPage, IsPaintedTakesInputAndReportsEveryAddress)
{
    server.answers["/start"] = LoopbackServer::redirect("/form");
    // The typed name Żak 1 comes back form-encoded: Ż as its UTF-8 bytes C5 BB, the space as a
    // plus.
    server.answers["/pay?name=%C5%BBak+1"] = LoopbackServer::redirect("/paid");
    serve("/form", "<body style='background:#00f'><form action=/pay><p><input name=name placeholder=Nazwisko>"
                   "<p style='margin-bottom:900px'><a href='file:///etc/passwd'>Plik</a><p><button>Zapłać</button>"
                   "<p style='height:300px'></form>");
    serve("/paid", "Dziękujemy");
    open("/start");

    driver.tap("Plik");
    // The form is still there after the tap on the file link, and urls gains no entry for it.
    driver.waitUntil("a blue page", [&] { return driver.colorAt({900, 1500}) == Color{0, 0, 1}; });
    driver.type("Nazwisko", "Żak 1");
    driver.expect("Żak 1");
    // The 900px margin keeps the button below the visible part until the drag.
    EXPECT_FALSE(driver.shows("Zapłać"));
    driver.drag({900, 2200}, {900, 500});
    driver.wait(std::chrono::seconds{1});
    driver.tap("Zapłać");
    driver.expect("Dziękujemy");

    EXPECT_THAT(urls, ElementsAre(server.url("/start"), server.url("/form"), server.url("/pay?name=%C5%BBak+1"),
                                  server.url("/paid")));
}

} // namespace
} // namespace platform
