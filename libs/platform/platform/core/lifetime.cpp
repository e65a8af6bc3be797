#include "platform/core/lifetime.h"

#include <vector>

namespace platform {
namespace {

struct CleanUp final : Cancellable {
    std::function<void()> run;

    void cancel() override { run = nullptr; }
    bool isActive() const override { return run != nullptr; }
};

} // namespace

struct Owner::State {
    bool isAlive = true;
    std::vector<std::shared_ptr<CleanUp>> cleanUps;
};

Owner::Owner(const Lifetime& lifetime) : state_(lifetime.state_) {}

bool Owner::isAlive() const
{
    return state_ && state_->isAlive;
}

Handle Owner::onEnd(std::function<void()> cleanUp) const
{
    if (!isAlive()) {
        cleanUp();
        return {};
    }
    // A lifetime as long as the run must not collect every clean-up that was ever called off.
    std::erase_if(state_->cleanUps, [](const auto& entry) { return !entry->isActive(); });
    const auto& entry = state_->cleanUps.emplace_back(std::make_shared<CleanUp>());
    entry->run = std::move(cleanUp);
    return Handle{entry};
}

Lifetime::Lifetime() : state_(std::make_shared<Owner::State>()) {}

Lifetime::~Lifetime()
{
    end();
}

bool Lifetime::isAlive() const
{
    return state_->isAlive;
}

void Lifetime::end()
{
    state_->isAlive = false;
    for (const auto& entry : std::exchange(state_->cleanUps, {})) {
        if (const auto run = std::exchange(entry->run, nullptr))
            run();
    }
}

void Lifetime::renew()
{
    end();
    state_ = std::make_shared<Owner::State>();
}

} // namespace platform
