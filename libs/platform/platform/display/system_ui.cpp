/*
 * Puts alerts and the activity indicator on the modal layer and the status bar on its own layer.
 * Alerts form a queue of which only the front one has a view; closing any entry shows the next if
 * needed. The status bar is created lazily by updateClock, so changing its style just removes the
 * old bar. The Ref members are relied on to read as empty once their object has been removed.
 */
#include "platform/display/system_ui.h"

#include <deque>

#include "platform/display/internal/alert_view.h"
#include "platform/display/internal/stage_parts.h"
#include "platform/display/internal/status_bar.h"
#include "platform/display/stage.h"

namespace platform {
namespace {

/// A wheel of fading spokes over a dimmed screen.
class ActivityIndicator : public Group {
public:
    ActivityIndicator(Placement placement, const SystemInfo& info) : Group(placement)
    {
        constexpr int spokes = 12;
        constexpr double spokeAngle = 360.0 / spokes;
        constexpr Milliseconds stepTime{80};
        const double point = info.displayScale;

        setPosition(info.pixelWidth / 2, info.pixelHeight / 2);
        // Added before the wheel, so the dimming lies beneath it.
        add<Rect>({.width = info.pixelWidth, .height = info.pixelHeight, .fill = black.withAlpha(0.45)});
        Group& wheel = add<Group>();
        for (int index = 0; index < spokes; ++index) {
            // Alpha climbs from 2/13, about 0.15, at the first spoke to 13/13 at the last.
            const Color color = white.withAlpha((index + 2.0) / (spokes + 1));
            // An anchorY of 2 puts the anchor two heights below the spoke's top, so the spoke
            // covers 10 to 20 points from the wheel's centre and turns about that centre.
            wheel
                .add<Rect>(
                    {.width = 3 * point, .height = 10 * point, .anchorY = 2, .cornerRadius = 2 * point, .fill = color})
                .setRotation(index * spokeAngle);
        }
        // Each step moves the wheel by exactly one spoke, 30 degrees, so a full turn takes 12 × 80
        // = 960 ms. The lifetime stops the timer along with the indicator.
        stage().loop().every(stepTime, lifetime, [&wheel] { wheel.setRotation(wheel.rotation() + spokeAngle); });
    }
};

} // namespace

struct SystemUi::State {
    // One entry of the queue, and also what the caller's handle cancels. It refers back to the
    // state, and its view stays empty until it reaches the front.
    struct QueuedAlert final : Cancellable {
        QueuedAlert(State& systemUi, Owner alertOwner, SystemAlert content)
            : state(systemUi), owner(std::move(alertOwner)), alert(std::move(content))
        {
        }

        void cancel() override { state.close(*this); }
        bool isActive() const override { return !isClosed; }

        State& state;
        Owner owner;
        SystemAlert alert;
        Ref<AlertView> view;
        bool isClosed = false;
    };

    void showFirstAlert()
    {
        // A front alert that already has a view is left alone, so this may be called after any
        // change to the queue.
        if (alerts.empty() || alerts.front()->view)
            return;
        alerts.front()->view =
            parts.modalLayer.add<AlertView>(parts.info, alerts.front()->alert, [this](int button) { answer(button); });
    }

    // Also serves alerts still waiting, which have no view to remove. Erasing drops the queue's
    // share of the entry, so a caller that needs it afterwards must hold its own.
    void close(QueuedAlert& queued)
    {
        queued.isClosed = true;
        if (queued.view)
            queued.view->remove();
        std::erase_if(alerts, [](const auto& entry) { return entry->isClosed; });
        showFirstAlert();
    }

    void answer(int button)
    {
        // A copy of the pointer, not a reference: close() erases the entry, yet its owner and
        // callback are read afterwards.
        const auto queued = alerts.front();
        close(*queued);
        // Runs last, so a callback that shows another alert finds the queue already settled.
        if (queued->owner.isAlive() && queued->alert.onAnswer)
            queued->alert.onAnswer(button);
    }

    StageParts& parts;
    const WallClock& clock;
    std::deque<std::shared_ptr<QueuedAlert>> alerts;
    Ref<ActivityIndicator> indicator;
    StatusBarStyle statusBarStyle = StatusBarStyle::standard;
    Ref<StatusBar> statusBar;
};

SystemUi::SystemUi(Stage& stage, const WallClock& clock) : state_(new State{stage.parts(), clock}) {}

SystemUi::~SystemUi() = default;

Handle SystemUi::showAlert(Owner owner, SystemAlert alert)
{
    // An alert is answered only through a button, so it gets at least one.
    if (alert.buttons.empty())
        alert.buttons = {"OK"};
    const Handle handle{
        state_->alerts.emplace_back(std::make_shared<State::QueuedAlert>(*state_, std::move(owner), std::move(alert)))};
    state_->showFirstAlert();
    return handle;
}

const SystemAlert* SystemUi::shownAlert() const
{
    return state_->alerts.empty() ? nullptr : &state_->alerts.front()->alert;
}

void SystemUi::handleKey(const KeyEvent& event)
{
    // The front entry has a view because showFirstAlert follows each addition and closing. With
    // only the indicator up, the key is dropped.
    if (!state_->alerts.empty())
        state_->alerts.front()->view->handleKey(event);
}

void SystemUi::setActivityIndicator(bool shown)
{
    if (shown == isActivityIndicatorShown())
        return;
    if (shown) {
        state_->indicator = state_->parts.modalLayer.add<ActivityIndicator>(state_->parts.info);
        // Alerts share this layer and must stay above the dimming.
        state_->indicator->toBack();
    } else {
        state_->indicator->remove();
    }
}

bool SystemUi::isActivityIndicatorShown() const
{
    return static_cast<bool>(state_->indicator);
}

void SystemUi::setStatusBar(StatusBarStyle style)
{
    // Stores the new style even as it compares, and stops if nothing changed.
    if (std::exchange(state_->statusBarStyle, style) == style)
        return;
    state_->parts.statusBarLayer.removeChildren();
    state_->parts.requestPainting();
}

StatusBarStyle SystemUi::statusBarStyle() const
{
    return state_->statusBarStyle;
}

double SystemUi::statusBarHeight() const
{
    return state_->parts.info.statusBarHeight;
}

Insets SystemUi::safeAreaInsets() const
{
    return state_->parts.info.safeAreaInsets;
}

void SystemUi::updateClock()
{
    if (statusBarStyle() == StatusBarStyle::hidden || statusBarHeight() == 0)
        return;
    // Built on the first frame that needs it, and again after a style change has emptied the
    // layer.
    if (!state_->statusBar)
        state_->statusBar = state_->parts.statusBarLayer.add<StatusBar>(state_->parts.info, statusBarStyle());
    state_->statusBar->showTime(state_->clock.localNow());
}

void SystemUi::reset()
{
    // Drops the entries without calling their onAnswer.
    state_->alerts.clear();
    state_->parts.modalLayer.removeChildren();
    setStatusBar(StatusBarStyle::standard);
}

} // namespace platform
