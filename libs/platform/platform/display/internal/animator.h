#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/event_loop.h"
#include "platform/display/transition.h"

namespace platform {

class Node;

/// Runs a stage's transitions. It asks for frames only while one is moving.
class Animator {
public:
    explicit Animator(EventLoop& loop) : loop_(loop) {}

    Handle start(Node& node, Transition transition);
    void cancelOf(const Node& node);
    void cancelTagged(std::string_view tag);
    void dropEnded();

private:
    struct Run;

    void begin(Run& run);
    void onFrame();

    EventLoop& loop_;
    std::vector<std::shared_ptr<Run>> runs_;
    Handle frames_;
    Lifetime lifetime_;
};

} // namespace platform
