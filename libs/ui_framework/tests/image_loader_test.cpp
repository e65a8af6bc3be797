/*
 * Checks how remote images are fetched, shared, cached and faded in. Requests with the same id
 * share one download, whose result is kept as a file in the temporary directory and serves later
 * requests without the network. The scripted HTTP holds each request until a test releases an
 * answer, so the state in between can be checked. The groups' children show what is drawn, results
 * what the callbacks heard, and http what was sent or still waits.
 */
#include <stdexcept>

#include "platform/display/picture.h"
#include "toolkit_test.h"

namespace ui_framework {
namespace {

using namespace std::chrono_literals;
using platform::Directory;
using platform::Group;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The ending is in capitals on purpose: the cached file is expected as "pizza.png".
const std::string photoUrl = "https://files.example/pizza.PNG";
const std::string placeholder = "placeholder.png";

class RemoteImage : public ToolkitTest {
protected:
    // Dereferences what get returns, so it must not be used for a request that yields no group, as
    // the last test has one.
    Group& show(std::string id = "pizza", ImageParams params = {.placeholder = placeholder}, std::string url = photoUrl)
    {
        return *ui.downloadImage.get(
            scene, {.id = id, .url = url, .params = params, .callback = [this](const ImageResult& result) {
                        results.push_back(result.isError ? "error" : "shown");
                    }});
    }

    // Lists file names from the lowest child to the topmost, so a placeholder under a fading image
    // comes first. The cast throws if a child isn't a picture.
    static std::vector<std::string> files(const Group& group)
    {
        std::vector<std::string> names;
        for (const platform::Node* child : group.children())
            names.push_back(dynamic_cast<const platform::Picture&>(*child).file().name);
        return names;
    }

    std::vector<std::string> cache() { return testPlatform.files().list(Directory::temporary); }
    void serve() { http.release("GET", "", photo); }

    platform::ScriptedHttp& http = testPlatform.http();
    const std::string photo = platform::pngBytes(8, 4);
    std::vector<std::string> results;
};

TEST_F(RemoteImage, IsDownloadedOnceForAllWhoAsk)
{
    Group& first = show();
    Group& second = show();
    // Waiting alone changes nothing: until the answer comes, the placeholder stays and no callback
    // runs.
    phone.wait(5s);
    EXPECT_THAT(files(first), ElementsAre(placeholder));
    EXPECT_THAT(results, IsEmpty());

    first.setPosition(30, 40);
    serve();
    EXPECT_THAT(files(first), ElementsAre("pizza.png"));
    EXPECT_THAT(files(second), ElementsAre("pizza.png"));
    EXPECT_EQ(first.x(), 30) << "it stays where its caller put it";

    // Asked after the download is done, so the cached file serves it at once. With the two that
    // waited that makes three results for one request sent.
    EXPECT_THAT(files(show()), ElementsAre("pizza.png"));
    EXPECT_THAT(results, ElementsAre("shown", "shown", "shown"));
    EXPECT_THAT(http.sent(), SizeIs(1));
}

TEST_F(RemoteImage, FromAnEarlierRunAppearsAtOnce)
{
    testPlatform.files().write({"pizza.png", Directory::temporary}, photo);
    Group& image = show("pizza", {.autoSize = true, .fade = true, .placeholder = placeholder});

    ASSERT_THAT(files(image), ElementsAre("pizza.png"));
    // A cached image skips both the placeholder and the fade, although both were asked for.
    EXPECT_EQ(image.children()[0]->alpha(), 1);
    // The test photo is 8 by 4 pixels, and autoSize takes its width.
    EXPECT_EQ(image.width(), 8);
    EXPECT_THAT(results, ElementsAre("shown"));
    EXPECT_THAT(http.sent(), IsEmpty());
}

TEST_F(RemoteImage, FadesInOverItsPlaceholderAndLaterForThoseWhoWaited)
{
    Group& first = show("pizza", {.fade = true, .placeholder = placeholder});
    Group& second = show("pizza", {.fade = true, .placeholder = placeholder});
    serve();
    // A third request, served from the cache and removed at once, must not disturb the fades of
    // the other two.
    show().remove();

    phone.wait(700ms);
    // Stops the test on failure, because the next line takes the second child.
    ASSERT_THAT(files(first), ElementsAre(placeholder, "pizza.png"));
    EXPECT_NEAR(first.children()[1]->alpha(), 0.75, 0.02);
    phone.wait(750ms);
    EXPECT_THAT(files(first), ElementsAre("pizza.png"));
    // After 1450 ms the first image is done and its placeholder gone, while the one that waited is
    // still fully transparent: its fade comes later.
    EXPECT_EQ(second.children()[1]->alpha(), 0);
    phone.wait(2s);
    EXPECT_THAT(files(second), ElementsAre("pizza.png"));
}

TEST_F(RemoteImage, AFailureKeepsThePlaceholderAndCachesNothing)
{
    // No connection, an error status that carries a good picture, a good status with a text
    // instead of a picture, and a picture cut off after 20 bytes. So neither status nor body alone
    // decides.
    const platform::HttpResponse failures[] = {
        {.status = 0},
        {.status = 404, .body = photo},
        {.status = 200, .body = "<html>Bad gateway</html>"},
        {.status = 200, .body = photo.substr(0, 20)},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.status);
        results.clear();
        Group& first = show();
        show();
        http.release("GET", "", failure);
        // The two requests hear different results for the same failure, in this order.
        EXPECT_THAT(results, ElementsAre("error", "shown"));
        EXPECT_THAT(files(first), ElementsAre(placeholder));
        EXPECT_THAT(cache(), IsEmpty());
    }
    // A failure isn't remembered: the same id can be asked for again and downloads anew.
    Group& retried = show();
    serve();
    EXPECT_THAT(files(retried), ElementsAre("pizza.png"));
    EXPECT_TRUE(static_cast<platform::Picture*>(retried.children()[0])->isReadable());
}

TEST_F(RemoteImage, ADamagedCacheFileIsDeletedAndFetchedByTheNextRequest)
{
    testPlatform.files().write({"pizza.png", Directory::temporary}, "rubbish");
    // The request that meets the damaged file deletes it and ends there: it draws nothing, not
    // even its placeholder, and its callback doesn't run. The next one finds no file and
    // downloads.
    EXPECT_THAT(files(show()), IsEmpty());
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(cache(), IsEmpty());

    Group& image = show();
    serve();
    EXPECT_THAT(files(image), ElementsAre("pizza.png"));
}

TEST_F(RemoteImage, ADownloadStopsOnlyWithTheLastGroupThatWaitsForIt)
{
    Group& starter = show();
    Group& waiting = show();
    // Removing the group that started the download doesn't stop it, since another still waits.
    starter.remove();
    serve();
    EXPECT_THAT(files(waiting), ElementsAre("pizza.png"));

    // A new id, because "pizza" is cached by now and would start no download.
    Group& first = show("soup");
    Group& second = show("soup");
    second.remove();
    EXPECT_THAT(http.pending(), SizeIs(1));
    first.remove();
    EXPECT_THAT(http.pending(), IsEmpty());

    show("soup");
    show("soup");
    // Removing the scene takes both groups with it, which has to cancel their download as well.
    scene.remove();
    // One for "pizza" and two for "soup", whose first download was cancelled and so left nothing
    // in the cache.
    EXPECT_THAT(http.sent(), SizeIs(3));
    EXPECT_THAT(http.pending(), IsEmpty());
}

TEST_F(RemoteImage, ThoseWhoWaitedForACancelledDownloadAreServedByTheNext)
{
    Group& starter = show();
    Group& waiting = show();
    ui.downloadImage.cancel();
    EXPECT_THAT(http.pending(), IsEmpty());

    show();
    serve();
    // The group that started the cancelled download keeps its placeholder, while the one that
    // waited for it receives the image of the next.
    EXPECT_THAT(files(starter), ElementsAre(placeholder));
    EXPECT_THAT(files(waiting), ElementsAre("pizza.png"));
}

TEST_F(RemoteImage, IsCachedUnderASafeName)
{
    const struct {
        // Dots, slashes and spaces in the id are percent-encoded, so it can't lead out of the
        // cache directory; letters, digits, '_' and '-' stay. The ending comes from the end of the
        // address, so "/png/" in its path doesn't count, and "jpeg" becomes "jpg".
        std::string id, url, file;
    } cases[] = {
        {"../../x y", photoUrl, "%2E%2E%2F%2E%2E%2Fx%20y.png"},
        {"a_logo-1", "http://files.example/png/a.jpg", "a_logo-1.jpg"},
        {"b", "http://files.example/b.jpeg", "b.jpg"},
    };
    for (const auto& [id, url, file] : cases) {
        show(id, {}, url);
        serve();
        EXPECT_THAT(cache(), testing::Contains(file));
    }
}

TEST_F(RemoteImage, WithoutAUsableAddressShowsOnlyThePlaceholder)
{
    // An empty address, one without a host and one with an ending that isn't supported. Each still
    // gets its placeholder and a callback, but nothing is sent.
    for (const char* url : {"", "pizza.png", "https://files.example/pizza.webp"})
        EXPECT_THAT(files(show("pizza", {.placeholder = placeholder}, url)), ElementsAre(placeholder));
    EXPECT_THAT(results, SizeIs(3));
    EXPECT_THAT(http.sent(), IsEmpty());

    // With neither address nor placeholder there is nothing to show, so no group is made. A
    // missing id throws instead, as the file would have no name.
    EXPECT_FALSE(ui.downloadImage.get(scene, {.id = "pizza"}));
    EXPECT_THROW(ui.downloadImage.get(scene, {.url = photoUrl}), std::invalid_argument);
}

} // namespace
} // namespace ui_framework
