/*
 * Couples the loop's clock to Qt: work passes through enter, which first advances the loop to real
 * time, and before Qt blocks, a one-shot alarm is set for the loop's next due time. The Qt
 * application must exist first, since the constructor connects to its event dispatcher.
 */
#include "platform/host/real_time.h"

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QScopedValueRollback>

namespace platform {

RealTime::RealTime(EventLoop& loop) : loop_(loop), origin_(loop.now())
{
    elapsed_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    // The work is empty because advancing the loop already runs what is due.
    alarm_.callOnTimeout([this] { enter([] {}); });
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &alarm_,
                     [this] { setAlarm(); });
}

void RealTime::enter(const std::function<void()>& work)
{
    if (isBusy_)
        return;
    const QScopedValueRollback busy{isBusy_, true};
    loop_.advanceTo(now());
    work();
}

void RealTime::setAlarm()
{
    // Waking early does no harm: with a timer due in three hours, the alarm fires after one, finds
    // nothing to do and is set again.
    constexpr Milliseconds longestSleep = std::chrono::hours{1};
    const auto due = isBusy_ ? std::nullopt : loop_.nextDue();
    if (!due)
        alarm_.stop();
    else if (due != alarmTime_ || !alarm_.isActive())
        alarm_.start(std::clamp(*due - now(), Milliseconds{0}, longestSleep));
    alarmTime_ = due;
}

} // namespace platform
