#include "timed_application.h"

#include <QThread>
#include <utility>

namespace bench {

TimedApplication& TimedApplication::instance()
{
    return dynamic_cast<TimedApplication&>(*QCoreApplication::instance());
}

bool TimedApplication::notify(QObject* receiver, QEvent* event)
{
    if (QThread::currentThread() != thread())
        return QGuiApplication::notify(receiver, event);

    hasPainted_ = hasPainted_ || event->type() == QEvent::UpdateRequest;
    if (std::exchange(isInEvent_, true))
        return QGuiApplication::notify(receiver, event);

    const auto start = Clock::now();
    const bool isHandled = QGuiApplication::notify(receiver, event);
    work_ += Clock::now() - start;
    isInEvent_ = false;
    if (std::exchange(hasPainted_, false))
        frames.emit(std::exchange(work_, {}));
    return isHandled;
}

} // namespace bench
