/*
 * Groups the main thread's events into frames and sends out each finished one with its working
 * time.
 */
#include "timed_application.h"

#include <QThread>

namespace bench {

TimedApplication& TimedApplication::instance()
{
    return dynamic_cast<TimedApplication&>(*QCoreApplication::instance());
}

void TimedApplication::beginFrame()
{
    frame_ = {};
    frameStart_ = Clock::now();
}

void TimedApplication::endFrame()
{
    frames.emit(frame_);
    beginFrame();
}

bool TimedApplication::notify(QObject* receiver, QEvent* event)
{
    // Other threads must not touch the frame, which has no lock.
    if (QThread::currentThread() != thread())
        return QGuiApplication::notify(receiver, event);
    if (isInEvent_) {
        frame_.isPainted = frame_.isPainted || event->type() == QEvent::UpdateRequest;
        return QGuiApplication::notify(receiver, event);
    }

    // Time since the start minus work is idle time: 25 ms with 5 ms of work leaves 20, over the
    // limit of 17.
    if (Clock::now() - frameStart_ - frame_.work > framePeriod)
        endFrame();
    const auto start = Clock::now();
    if (frame_.work == Clock::duration::zero())
        frameStart_ = start;

    isInEvent_ = true;
    // Comes back through the branch above, which notes a paint and forwards the event.
    const bool isHandled = notify(receiver, event);
    isInEvent_ = false;
    frame_.work += Clock::now() - start;
    if (frame_.isPainted)
        endFrame();
    return isHandled;
}

} // namespace bench
