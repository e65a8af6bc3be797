/*
 * Spreads keyed jobs over timer ticks. A list holds them in order and a map finds each one by its
 * key, so both must change together. Adding a job starts the idle timer, and removing the last one
 * cancels it.
 */
#include "ui_framework/libs/que_manager.h"

#include <utility>

namespace ui_framework {

RenderQueue::RenderQueue(platform::EventLoop& loop, platform::Owner owner, platform::Milliseconds period)
    : loop_(loop), owner_(std::move(owner)), period_(period)
{
}

void RenderQueue::add(const std::string& key, std::function<void()> job)
{
    if (isFinalized_)
        return;
    cancel(key);
    byKey_[key] = order_.insert(order_.end(), {key, std::move(job)});
    if (!timer_.isActive())
        timer_ = loop_.every(period_, owner_, [this] { runOldest(); });
}

void RenderQueue::cancel(const std::string& key)
{
    if (const auto job = byKey_.extract(key))
        order_.erase(job.mapped());
    if (order_.empty())
        timer_.cancel();
}

void RenderQueue::reset()
{
    byKey_.clear();
    order_.clear();
    timer_.cancel();
}

void RenderQueue::finalize()
{
    isFinalized_ = true;
    reset();
}

void RenderQueue::runOldest()
{
    // The job leaves the line first, so that it may add and cancel jobs itself.
    const Job job = std::move(order_.front());
    // The key comes from the local copy, so it outlives the list entry that is erased here.
    cancel(job.key);
    job.run();
}

} // namespace ui_framework
