#include <QProcess>

#include "benchmarks.h"
#include "live_app.h"

namespace bench {
namespace {

/// From starting a program on the X display until its first frame.
Clock::duration timeFirstFrame(const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LD_PRELOAD", FIRST_FRAME_PROBE);
    QProcess process;
    process.setProcessEnvironment(environment);

    const auto start = Clock::now();
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() +
                                 " painted no frame: " + process.readAllStandardError().toStdString());
    return Clock::time_point{Clock::duration{process.readAllStandardOutput().trimmed().toLongLong()}} - start;
}

} // namespace

/// The app's own program on a new phone, and the bare one, by turns.
void launch(benchmark::State& state)
{
    Samples app;
    Samples bare;
    for (auto _ : state) {
        const platform::ScratchDirectory data;
        app.add(timeFirstFrame(FUVO_PROGRAM, {"--config", settingsFile().c_str(), "--data-dir", data.path().c_str()}));
        bare.add(timeFirstFrame(BARE_PROGRAM, {}));
    }
    state.counters["app"] = app.median();
    state.counters["bare"] = bare.median();
}

} // namespace bench
