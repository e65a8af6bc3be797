#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/core/event_loop.h"

namespace ui_framework {

/// Keyed jobs that run oldest first, one each tick, so that heavy drawing is spread over time. Its timer runs only
/// while jobs are waiting, and stops for good when its owner ends.
class RenderQueue {
public:
    RenderQueue(platform::EventLoop& loop, platform::Owner owner, platform::Milliseconds period);
    ~RenderQueue() { finalize(); }
    RenderQueue(const RenderQueue&) = delete;
    RenderQueue& operator=(const RenderQueue&) = delete;

    /// A waiting job with the same key is dropped, and the new one goes to the end of the line.
    void add(const std::string& key, std::function<void()> job);
    void cancel(const std::string& key);
    void reset();

    /// Drops every job; those added later never run.
    void finalize();

private:
    struct Job {
        std::string key;
        std::function<void()> run;
    };

    void runOldest();

    platform::EventLoop& loop_;
    platform::Owner owner_;
    platform::Milliseconds period_;
    platform::Handle timer_;
    bool isFinalized_ = false;
    std::list<Job> order_;
    std::unordered_map<std::string, std::list<Job>::iterator> byKey_;
};

} // namespace ui_framework
