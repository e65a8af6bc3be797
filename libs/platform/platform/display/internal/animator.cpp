/*
 * Moves properties of nodes over time, with one `Run` for each started transition. `start()` lists
 * a run and begins it at once or after its delay; `begin()` notes the starting values and makes
 * sure a frame listener exists. Each frame then steps the moving runs, and the listener is
 * cancelled when none is left. Callbacks may start or cancel runs in the middle of this, so
 * cancelling only marks a run, and `dropEnded()` removes it from the list later.
 */
#include "platform/display/internal/animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/display/text.h"

namespace platform {
namespace {

// Ties an optional target in the transition to the node's getter and setter, so one loop can
// handle every property.
struct Property {
    std::optional<double> Transition::*target;
    double (*get)(const Node&);
    void (*set)(Node&, double);
};

// A property's place here is also its place in `startValues`. The last entry casts to `Text`
// unchecked and relies on `start()` refusing a font size for other nodes.
constexpr std::array<Property, 9> properties{{
    {&Transition::x, [](const Node& node) { return node.x(); }, [](Node& node, double value) { node.setX(value); }},
    {&Transition::y, [](const Node& node) { return node.y(); }, [](Node& node, double value) { node.setY(value); }},
    {&Transition::width, [](const Node& node) { return node.width(); },
     [](Node& node, double value) { node.setWidth(value); }},
    {&Transition::height, [](const Node& node) { return node.height(); },
     [](Node& node, double value) { node.setHeight(value); }},
    {&Transition::xScale, [](const Node& node) { return node.xScale(); },
     [](Node& node, double value) { node.setScale(value, node.yScale()); }},
    {&Transition::yScale, [](const Node& node) { return node.yScale(); },
     [](Node& node, double value) { node.setScale(node.xScale(), value); }},
    {&Transition::rotation, [](const Node& node) { return node.rotation(); },
     [](Node& node, double value) { node.setRotation(value); }},
    {&Transition::alpha, [](const Node& node) { return node.alpha(); },
     [](Node& node, double value) { node.setAlpha(value); }},
    {&Transition::fontSize, [](const Node& node) { return static_cast<const Text&>(node).fontSize(); },
     [](Node& node, double value) { static_cast<Text&>(node).setFontSize(value); }},
}};

} // namespace

struct Animator::Run final : Cancellable {
    Run(Node& movedNode, Transition plan) : node(movedNode), transition(std::move(plan)) {}

    void cancel() override
    {
        isOver = true;
        delay.cancel();
    }
    // The reference empties when the node's lifetime ends, which ends the run without a call to
    // `cancel()`.
    bool isActive() const override { return !isOver && node; }
    bool isMoving() const { return isActive() && beganAt; }

    // Needs `beganAt`, so callers check `isMoving()` first.
    void step(Milliseconds now)
    {
        const bool isDone = now - *beganAt >= transition.time;
        // A transition with no time is done at once, so the division never sees zero. 250 ms into
        // 1000 ms gives 0.25.
        const double elapsed =
            isDone ? 1 : (now - *beganAt) / std::chrono::duration<double, std::milli>{transition.time};
        const double progress = ease(transition.easing, elapsed);
        for (std::size_t index = 0; index < properties.size(); ++index) {
            // A target may have been cleared by a later run. From 10 to 30, a progress of 0.25
            // sets 15.
            if (const auto target = transition.*properties[index].target)
                properties[index].set(*node, std::lerp(startValues[index], *target, progress));
        }
        if (transition.onUpdate)
            transition.onUpdate(progress);
        // `onUpdate` may have cancelled the run or removed the node, and then `onComplete` is not
        // called.
        if (!isDone || !isActive())
            return;
        // Set before the callback, so the run already counts as ended while `onComplete` runs,
        // even if that throws.
        isOver = true;
        if (transition.onComplete)
            transition.onComplete();
    }

    Ref<Node> node;
    Transition transition;
    std::array<double, properties.size()> startValues{};
    // Empty while the run waits for its delay.
    std::optional<Milliseconds> beganAt;
    Handle delay;
    bool isOver = false;
};

Handle Animator::start(Node& node, Transition transition)
{
    if (transition.fontSize && !dynamic_cast<Text*>(&node))
        throw std::logic_error("only a text has a font size");
    if (!node.lifetime.isAlive())
        return {};

    dropEnded();
    const auto run = runs_.emplace_back(std::make_shared<Run>(node, std::move(transition)));
    // The timer only borrows the run. `cancel()` stops it, and the node's lifetime is its owner.
    if (run->transition.delay > Milliseconds{0})
        run->delay = loop_.after(run->transition.delay, node.lifetime, [this, &run = *run] { begin(run); });
    else
        begin(*run);
    return Handle{run};
}

// Takes over from the moving runs of the same node, property by property: if x is at 40 on its way
// to 100, a new run to 0 starts from 40, while the older one keeps its other properties and still
// completes. A delayed run does this when its delay is over, not when it is started.
void Animator::begin(Run& run)
{
    for (std::size_t index = 0; index < properties.size(); ++index) {
        const Property& property = properties[index];
        if (!(run.transition.*property.target))
            continue;
        run.startValues[index] = property.get(*run.node);
        for (const auto& earlier : runs_) {
            if (earlier->beganAt && earlier->node.get() == run.node.get())
                (earlier->transition.*property.target).reset();
        }
    }
    // Set after the loop, which would otherwise take this run for an earlier one and clear its own
    // targets.
    run.beganAt = loop_.now();
    if (!frames_.isActive())
        frames_ = loop_.onFrame(lifetime_, [this] { onFrame(); });
}

void Animator::onFrame()
{
    // Callbacks may add to or shrink the list, so a copy is walked. Each run is checked at its
    // turn because one before it may have cancelled it.
    for (const auto& run : std::vector{runs_}) {
        if (!run->isMoving())
            continue;
        loop_.dispatch([&] {
            try {
                run->step(loop_.now());
            } catch (...) {
                run->cancel(); // Or it would fail again with every frame.
                throw;
            }
        });
    }
    dropEnded();
    // Runs still waiting for their delay need no frames; `begin()` subscribes again.
    if (std::ranges::none_of(runs_, &Run::isMoving))
        frames_.cancel();
}

void Animator::cancelOf(const Node& node)
{
    for (const auto& run : runs_) {
        if (run->node.get() == &node)
            run->cancel();
    }
}

void Animator::cancelTagged(std::string_view tag)
{
    for (const auto& run : runs_) {
        // An empty tag cancels nothing.
        if (!tag.empty() && run->transition.tag == tag)
            run->cancel();
    }
}

void Animator::dropEnded()
{
    // The copy keeps what the callbacks hold from being destroyed while the list is half rewritten.
    const auto all = runs_;
    std::erase_if(runs_, [](const auto& run) { return !run->isActive(); });
}

} // namespace platform
