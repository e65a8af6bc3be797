#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/event_loop.h"
#include "platform/display/web_engine.h"
#include "platform/services/credentials.h"
#include "platform/services/disk_files.h"
#include "platform/services/push_client.h"
#include "platform/services/system.h"
#include "platform/services/system_clock.h"

namespace platform {

/// Moves a loop's clock on, stopping at every timer and frame on the way.
void runFor(EventLoop& loop, Milliseconds time);

/// Notes what the app asks of the system.
class RecordingSystem final : public System {
public:
    explicit RecordingSystem(EventLoop& loop) : loop_(loop) {}

    bool canOpenUrls = true;
    bool grantsCallPermission = true;

    std::vector<std::string> openedUrls;
    std::vector<StoreListing> storePages;
    std::vector<StoreListing> ratingPopups;
    std::vector<std::string> logLines;
    int callPermissionRequests = 0;
    bool isIdleTimerOn = true;
    bool isHomeIndicatorAutoHidden = false;
    bool hasQuit = false;

    bool openUrl(const std::string& url) override;
    void showStorePage(const StoreListing& listing) override { storePages.push_back(listing); }
    void showRatingPopup(const StoreListing& listing) override { ratingPopups.push_back(listing); }
    void requestCallPermission(const PermissionRationale&, Owner owner, std::function<void(bool)> onAnswer) override;
    void setIdleTimer(bool isOn) override { isIdleTimerOn = isOn; }
    void setHomeIndicatorAutoHidden(bool isHidden) override { isHomeIndicatorAutoHidden = isHidden; }
    void log(std::string_view line) override { logLines.emplace_back(line); }
    void quit() override { hasQuit = true; }

private:
    EventLoop& loop_;
};

class MemoryCredentials final : public Credentials {
public:
    std::map<std::string, std::string> secrets;

    [[nodiscard]] std::optional<std::string> read(const std::string& key) override;
    void write(const std::string& key, const std::string& secret) override { secrets[key] = secret; }
    void remove(const std::string& key) override { secrets.erase(key); }
};

/// A push service whose device is registered only when the test says so.
class FakePush final : public PushClient {
public:
    explicit FakePush(EventLoop& loop) : loop_(loop) {}

    std::optional<PushSettings> settings;
    PushTags tags;
    int timesCleared = 0;

    void registerDevice(PushIds ids = {"push-id", "push-token"});
    void deliver(const PushNotification& notification);

    void init(PushSettings pushSettings, Owner owner, std::function<void(const PushNotification&)> onReceived) override;
    void clearNotifications() override { ++timesCleared; }
    void getIds(Owner owner, std::function<void(const PushIds&)> onIds) override;
    void getTags(Owner owner, std::function<void(const PushTags&)> onTags) override;
    void setTag(const std::string& key, const std::string& value) override { tags[key] = value; }
    void deleteTag(const std::string& key) override { tags.erase(key); }

private:
    EventLoop& loop_;
    std::optional<PushIds> ids_;
    Signal<void(const PushIds&)> registered_;
    Signal<void(const PushNotification&)> received_;
};

/// Blank web pages that go where the test sends them.
class FakeWebEngine final : public WebEngine {
public:
    explicit FakeWebEngine(EventLoop& loop) : loop_(loop) {}

    /// What the app asked its web views to load.
    std::vector<std::string> loadedUrls;

    [[nodiscard]] bool hasOpenPage() const { return !pages_.empty(); }

    /// The newest open page follows a link or a redirect, and the app hears of it before this returns.
    void navigate(const std::string& url);

    [[nodiscard]] std::unique_ptr<WebPage> openPage(WebPageListener listener) override;

private:
    class Page;

    EventLoop& loop_;
    std::vector<Page*> pages_;
    Lifetime lifetime_;
};

/// A wall clock that runs with the event loop. It starts on Wednesday 12 June 2024 at 12:00 in Europe/Warsaw.
class TestClock final : public SystemClock {
public:
    explicit TestClock(const EventLoop& loop);

    void set(Timestamp time);
    void setLocal(const LocalTime& time) { set(fromLocal(time)); }

    [[nodiscard]] Timestamp now() const override;

private:
    const EventLoop& loop_;
    std::chrono::sys_time<Milliseconds> launch_;
};

/// Real files on a disk that can be made to fail.
class TestFiles final : public DiskFiles {
public:
    using DiskFiles::DiskFiles;

    bool failsWrites = false;
    /// Reading a file of this name throws, as a fault in whatever reads it would.
    std::string throwsOnReading;

    bool write(const FileName& file, std::string_view content) override
    {
        return !failsWrites && DiskFiles::write(file, content);
    }

    [[nodiscard]] std::optional<std::string> read(const FileName& file) const override
    {
        if (!throwsOnReading.empty() && file.name == throwsOnReading)
            throw std::runtime_error("cannot read " + file.name);
        return DiskFiles::read(file);
    }
};

} // namespace platform
