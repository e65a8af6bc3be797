// The least that a Qt program does to show a frame: a window like the app's, with one line of text.

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class BareWindow final : public QRasterWindow {
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter{this};
        painter.fillRect(0, 0, width(), height(), Qt::white);
        painter.drawText(20, 40, QStringLiteral("Fuvo food"));
    }
};

} // namespace

int main(int argumentCount, char** arguments)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none"); // As in the app.
    const QGuiApplication application{argumentCount, arguments};
    BareWindow window;
    window.resize(1080, 2340);
    window.show();
    return QGuiApplication::exec();
}
