/*
 * Sends real requests from the host's HTTP client to a loopback server and checks what arrives on
 * both sides. The helpers turn the callbacks into plain results by letting the driver run the loop
 * until an answer is there. A path without a scripted answer keeps its connection open, which
 * serves the tests of time limits and cancelling.
 */
#include "loopback_test.h"
#include "platform/host/network_http.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class RealHttp : public LoopbackTest {
protected:
    HttpResponse fetch(HttpRequest request) { return fetch(std::move(request), phone.http); }

    HttpResponse fetch(HttpRequest request, Http& http)
    {
        std::optional<HttpResponse> answer;
        // The callback writes to a local variable, which is sound because the function waits for
        // the answer before it returns.
        http.send(std::move(request), lifetime, [&](const HttpResponse& response) { answer = response; });
        // Callers rely on completion coming later from the loop, even for an address that fails at
        // once.
        EXPECT_FALSE(answer) << "completed inside the call";
        driver.waitUntil("an answer", [&] { return answer.has_value(); });
        return *answer;
    }

    bool download(const std::string& path)
    {
        std::optional<bool> result;
        phone.http.download(server.url(path), photo, lifetime, [&](bool isStored) { result = isStored; });
        driver.waitUntil("a download", [&] { return result.has_value(); });
        return *result;
    }

    const FileName photo{"photo", Directory::temporary};
    // Promises 100 bytes and delivers 9 before the connection closes.
    const std::string cutShort = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly this";
};

TEST_F(RealHttp, CarriesARequestAndItsAnswerWhateverTheStatus)
{
    // Large enough to reach the server in several pieces.
    const std::string large(200'000, 'x');
    const std::tuple<std::string, std::string, int> cases[] = {
        {"GET", "", 200}, {"POST", large + "żółć", 201}, {"POST", "", 400}, {"PUT", "{}", 401}, {"DELETE", "", 503}};
    for (const auto& [method, body, status] : cases) {
        // The server looks up the path exactly as received, so a client that rewrote the escapes
        // would get no answer.
        server.answers["/a?b=%7B%20"] = LoopbackServer::reply(status, "odpowiedź", "X-Answer: 1\r\n");
        const HttpResponse response = fetch(
            {.method = method, .url = server.url("/a?b=%7B%20"), .headers = {{"Content-Type", "k"}}, .body = body});

        // A 400 or 503 is still an answer and not a transport failure.
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "odpowiedź");
        EXPECT_THAT(response.headers, Contains(Pair("X-Answer", "1")));
        EXPECT_THAT(server.requests.back(), AllOf(StartsWith(method), HasSubstr("Content-Type: k"), EndsWith(body)));
    }
}

TEST_F(RealHttp, FailsInTransportWithoutAWholeAnswerFromTheWeb)
{
    server.answers["/cut"] = cutShort;
    server.answers["/to-file"] = LoopbackServer::redirect("file:///etc/passwd");
    // After the two served paths come a port where nothing should listen, a local file and a text
    // that is no address.
    for (const std::string& url : {server.url("/cut"), server.url("/to-file"), std::string{"http://127.0.0.1:1/"},
                                   std::string{"file:///etc/passwd"}, std::string{"nonsense"}})
        EXPECT_TRUE(fetch({.url = url}).isTransportFailure()) << url;
}

TEST_F(RealHttp, GivesUpOnAServerThatMakesNoProgress)
{
    // Uses its own client with a patience of 100 ms, so the test need not sit out the host's usual
    // limit.
    NetworkHttp impatient{phone.loop, phone.files, 100ms};
    EXPECT_TRUE(fetch({.url = server.url("/silent")}, impatient).isTransportFailure());
}

TEST_F(RealHttp, SendsAPostOnceWhenTheConnectionDrops)
{
    // An empty answer closes the connection after the whole request was read, so the client cannot
    // know whether the order counted. Sending it again could order twice.
    server.answers["/order"] = "";
    const HttpRequest order{
        .method = "POST", .url = server.url("/order"), .headers = {{"Content-Type", "k"}}, .body = "pizza"};
    EXPECT_TRUE(fetch(order).isTransportFailure());
    EXPECT_THAT(server.requests, SizeIs(1));
}

TEST_F(RealHttp, FollowsRedirectsButCarriesNoKeysToAnotherHost)
{
    LoopbackServer other;
    other.answers["/there"] = server.answers["/here"] = LoopbackServer::reply(200, "arrived");
    // This redirect is relative and stays on the same server, so the headers may go along.
    server.answers["/near"] = LoopbackServer::redirect("/here");
    server.answers["/far"] = LoopbackServer::redirect(other.url("/there"));
    const HttpHeaders keys{{"X-Key", "secret"}};

    EXPECT_EQ(fetch({.url = server.url("/near"), .headers = keys}).body, "arrived");
    // The other server differs only in its port, which is enough to count as another host. With
    // keys the redirect is not followed at all; without them it is.
    EXPECT_FALSE(fetch({.url = server.url("/far"), .headers = keys}).isSuccess());
    EXPECT_THAT(other.requests, IsEmpty());
    EXPECT_EQ(fetch({.url = server.url("/far")}).body, "arrived");
}

TEST_F(RealHttp, StopsARequestThatIsCancelledOrLosesItsOwner)
{
    const auto never = [](const HttpResponse&) { ADD_FAILURE() << "completed"; };
    Lifetime screen;
    const Handle request = phone.http.send({.url = server.url("/silent")}, lifetime, never);
    // The handle is dropped here, which does not cancel the request; only the end of its owner
    // does.
    phone.http.send({.url = server.url("/silent")}, screen, never);
    phone.http.send({.url = "nonsense"}, lifetime, never).cancel();
    // Both requests must have reached the server first, or the closed connections counted below
    // would prove nothing.
    driver.waitUntil("both requests", [&] { return server.requests.size() == 2; });

    request.cancel();
    screen.end();
    EXPECT_FALSE(host.hasRequestsInFlight());
    driver.waitUntil("closed connections", [&] { return server.closedConnections == 2; });
}

TEST_F(RealHttp, StoresOnlyAWholeSuccessfulDownload)
{
    // The zero byte needs the explicit length of 3, as a plain literal would end at it.
    server.answers = {{"/missing", LoopbackServer::reply(404, "no")},
                      {"/cut", cutShort},
                      {"/photo", LoopbackServer::reply(200, {"a\0b", 3})}};

    EXPECT_FALSE(download("/missing"));
    EXPECT_FALSE(download("/cut"));
    // Neither the error page nor the partial body may be left under the target's name.
    EXPECT_FALSE(phone.files.exists(photo));
    EXPECT_TRUE(download("/photo"));
    EXPECT_EQ(phone.files.read(photo), std::string("a\0b", 3));
}

} // namespace
} // namespace platform
