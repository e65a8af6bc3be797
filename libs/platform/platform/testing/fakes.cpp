/*
 * Test doubles that record calls in public fields and give their answers through the event loop,
 * so a test decides when a callback runs by moving the loop on. runFor is what moves it, and
 * TestClock derives its time from the same loop. The fakes keep references to the loop, which must
 * outlive them.
 */
#include "platform/testing/fakes.h"

#include <stdexcept>

namespace platform {

using namespace std::chrono_literals;

bool RecordingSystem::openUrl(const std::string& url)
{
    openedUrls.push_back(url);
    return canOpenUrls;
}

void RecordingSystem::requestCallPermission(const PermissionRationale&, Owner owner, std::function<void(bool)> onAnswer)
{
    ++callPermissionRequests;
    // The flag is read when the answer is delivered, so a test may still change it after the
    // request.
    loop_.after(0ms, std::move(owner), [this, onAnswer = std::move(onAnswer)] { onAnswer(grantsCallPermission); });
}

std::optional<std::string> MemoryCredentials::read(const std::string& key)
{
    const auto secret = secrets.find(key);
    return secret == secrets.end() ? std::nullopt : std::optional{secret->second};
}

void FakePush::registerDevice(PushIds ids)
{
    ids_ = std::move(ids);
    // The waiting callbacks are taken out before they are called, so a second registration does
    // not answer them again. ids_ is already set, so a getIds made from within a callback takes
    // the loop's path.
    loop_.dispatch([this] { std::exchange(registered_, {}).emit(*ids_); });
}

void FakePush::deliver(const PushNotification& notification)
{
    loop_.dispatch([&] { received_.emit(notification); });
}

void FakePush::init(PushSettings pushSettings, Owner owner, std::function<void(const PushNotification&)> onReceived)
{
    settings = std::move(pushSettings);
    received_.subscribe(std::move(owner), std::move(onReceived));
}

void FakePush::getIds(Owner owner, std::function<void(const PushIds&)> onIds)
{
    if (ids_)
        loop_.after(0ms, std::move(owner), [this, onIds = std::move(onIds)] { onIds(*ids_); });
    else
        registered_.subscribe(std::move(owner), std::move(onIds));
}

void FakePush::getTags(Owner owner, std::function<void(const PushTags&)> onTags)
{
    // The tags are copied now; a setTag before the answer arrives does not show in it.
    loop_.after(0ms, std::move(owner), [snapshot = tags, onTags = std::move(onTags)] { onTags(snapshot); });
}

class FakeWebEngine::Page final : public WebPage {
public:
    Page(FakeWebEngine& engine, WebPageListener pageListener) : listener(std::move(pageListener)), engine_(engine)
    {
        engine_.pages_.push_back(this);
    }
    // The engine holds plain pointers, so a page must take itself off the list, and the engine
    // must outlive its pages.
    ~Page() override { std::erase(engine_.pages_, this); }

    void load(const std::string& url) override
    {
        engine_.loadedUrls.push_back(url);
        engine_.loop_.after(0ms, lifetime_, [this, url] { listener.onUrlRequest(url); });
    }
    void resize(Size) override {}
    void paint(QPainter&) override {}
    void touch(TouchPhase, Point) override {}
    void wheel(Point, double, double) override {}
    void insertText(std::string_view) override {}
    void edit(EditKey) override {}

    WebPageListener listener;

private:
    FakeWebEngine& engine_;
    Lifetime lifetime_;
};

void FakeWebEngine::navigate(const std::string& url)
{
    if (pages_.empty())
        throw std::logic_error("no web page is open");
    loop_.after(0ms, lifetime_, [this, url] {
        // Other work due at the same moment may have closed the page since the check above.
        if (!pages_.empty())
            pages_.back()->listener.onUrlRequest(url);
    });
    runFor(loop_, 0ms);
}

std::unique_ptr<WebPage> FakeWebEngine::openPage(WebPageListener listener)
{
    return std::make_unique<Page>(*this, std::move(listener));
}

TestClock::TestClock(const EventLoop& loop) : loop_(loop)
{
    // The zone comes first because setLocal reads its fields in it: 12:00 in June becomes 10:00
    // UTC.
    setZone("Europe/Warsaw");
    setLocal({.year = 2024, .month = 6, .day = 12, .hour = 12});
}

void TestClock::set(Timestamp time)
{
    // Keeps the wall time at the loop's zero. Set to 10:00:00 with the loop at 5 s, it holds
    // 09:59:55, and now() adds the loop's time back.
    launch_ = time - loop_.now();
}

Timestamp TestClock::now() const
{
    return std::chrono::floor<std::chrono::seconds>(launch_ + loop_.now());
}

void runFor(EventLoop& loop, Milliseconds time)
{
    const Milliseconds end = loop.now() + time;
    // The next due time is asked for again after each step, since a callback may schedule more
    // work before the end.
    for (auto due = loop.nextDue(); due && *due <= end; due = loop.nextDue())
        loop.advanceTo(*due);
    loop.advanceTo(end);
}

} // namespace platform
