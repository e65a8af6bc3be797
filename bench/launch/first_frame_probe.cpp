// Preloaded into a Qt program, this prints the steady clock when the first frame has been shown, and ends the program.

#include <chrono>
#include <cstdlib>
#include <iostream>

#include <QCoreApplication>

namespace {

class FirstFrameProbe final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            receiver->event(event);
            std::cout << std::chrono::steady_clock::now().time_since_epoch().count() << std::endl;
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
