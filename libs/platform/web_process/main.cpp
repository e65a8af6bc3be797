// The process that shows one web page for the app; see ProcessWebEngine. It ends when its standard input does.

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

#include "offscreen_page.h"
#include "platform/host/web_protocol.h"

namespace {

using namespace platform;
using web_protocol::Command;
using web_protocol::next;

// Has to run before QApplication is made, because Qt and its web engine read these variables while
// they start. The scale is passed on as text, and OffscreenPage later reads the resulting ratio
// back from the application.
void prepareEnvironment(const char* displayScale)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_SCALE_FACTOR", displayScale);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking --disable-component-update "
                                          "--disable-domain-reliability --disable-sync --no-pings --log-level=3");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // The sandbox refuses to start as root.
    QLoggingCategory::setFilterRules("*.info=false\n*.warning=false\njs=false");
}

/// Takes standard output for the reports alone, out of reach of whatever the engine and its children print.
int takeStandardOutput()
{
    // One mebibyte, 1,048,576 bytes. A picture of 500 by 500 pixels at four bytes each takes
    // 1,000,000 and still fits, so writing it need not wait for the reader.
    constexpr int pipeSize = 1 << 20;
    // The copy is closed on exec, so child processes don't inherit it and can't hold the pipe
    // open.
    const int reports = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    fcntl(reports, F_SETPIPE_SZ, pipeSize);
    // Has to follow the duplication above, which needs the original descriptor. From here on,
    // anything printed to standard output lands in standard error.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return reports;
}

void obey(OffscreenPage& page, const QByteArray& bytes)
{
    QDataStream message{bytes};
    switch (next<Command>(message)) {
    case Command::load:
        return page.load(next<QString>(message));
    case Command::resize:
        return page.resize(next<QSizeF>(message));
    case Command::touch: {
        // Read into a variable first, since C++ leaves the order of evaluating arguments open and
        // the stream must be read in the order it was written.
        const auto phase = next<TouchPhase>(message);
        return page.touch(phase, next<QPointF>(message));
    }
    case Command::wheel: {
        const auto point = next<QPointF>(message);
        return page.wheel(point, next<QPointF>(message));
    }
    case Command::insertText:
        return page.insertText(next<QString>(message));
    case Command::edit:
        return page.edit(next<EditKey>(message));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("This program is started by the app, to show a web page.\n", stderr);
        return 2;
    }
    QFile reports;
    reports.open(takeStandardOutput(), QIODevice::WriteOnly | QIODevice::Unbuffered);
    prepareEnvironment(argv[1]);
    const QApplication application{argc, argv};
    OffscreenPage page{reports};

    QByteArray received;
    QSocketNotifier commands{STDIN_FILENO, QSocketNotifier::Read};
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char bytes[4096];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        // Zero means that the input has ended and a negative count that reading failed. Both end
        // the process at once, without running destructors.
        if (count <= 0)
            std::_Exit(EXIT_SUCCESS);
        received.append(bytes, count);
        // One read may bring part of a message or several, so all complete ones are obeyed and the
        // rest stays in the buffer for the next read.
        while (const auto message = web_protocol::takeMessage(received))
            obey(page, *message);
    });
    return QApplication::exec();
}
