// Preloaded into a Qt program, this ends it with the status 0 as soon as it has painted and shown its first frame.

#include <QCoreApplication>
#include <cstdlib>

namespace {

class FirstFrameProbe final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            receiver->event(event);
            std::_Exit(EXIT_SUCCESS);
        }
        return false;
    }
};

void installProbe()
{
    qApp->installEventFilter(new FirstFrameProbe{qApp});
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
