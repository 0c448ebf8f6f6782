// Each program's start, to its first window painted, against a Qt Widgets hello world built
// with the same flags, run by turns in the same run: the ratio of the medians, and of the
// fastest starts (the ones the machine's other work disturbed least). Every start
// gets fresh folders (no settings, no site database), so each program shows the window a new
// user first meets. Target: every program within 1.3x the hello world.
//   bench_StartUp [--runs=N] [PROGRAM...]   (default 15 starts of each; every program, or those named)

#include "bench/support/CountOption.h"
#include "bench/support/Samples.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Program {
    const char *name;
    const char *path;
    QStringList arguments;
};

// The time from starting `path` to its end at its first painted window, in milliseconds.
std::optional<double> startOnce(const QString &path, const QStringList &arguments)
{
    QTemporaryDir folders;
    if (!folders.isValid())
        return std::nullopt;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FIRST_WINDOW_PROBE));
    for (const char *variable : {"TARSELINK_HOME", "TARSELINK_WINDOWS", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = folders.filePath(QString::fromLatin1(variable));
        QDir().mkpath(folder);
        environment.insert(QString::fromLatin1(variable), folder);
    }
    const QString runtime = folders.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(path, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return ms;
}

double median(std::vector<double> values)
{
    return summarize(std::move(values)).median;
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = takeCountOption(argc, argv, "runs", 15);
    QCoreApplication app(argc, argv);
    const QList<Program> programs{
        {"Diagnostics", DIAGNOSTICS_PROGRAM, {}}, {"Quillpad", QUILLPAD_PROGRAM, {}},
        {"Venuebook", VENUEBOOK_PROGRAM, {}},     {"Tallyhub", TALLYHUB_PROGRAM, {}},
        {"Mimicor", MIMICOR_PROGRAM, {}},         {"Kickstand", KICKSTAND_PROGRAM, {}},
        {"Dockrail", DOCKRAIL_PROGRAM, {}},
    };
    const QStringList chosen = app.arguments().mid(1);
    std::printf("start to the first painted window, median of %d starts each; load average %s\n", runs,
                loadAverage().constData());
    std::printf("%-12s %12s %12s %8s %10s %10s %8s\n", "program", "program ms", "hello ms", "ratio", "fastest",
                "fastest", "ratio");
    bool allStarted = true;
    for (const Program &program : programs) {
        if (!chosen.isEmpty() && !chosen.contains(QString::fromLatin1(program.name), Qt::CaseInsensitive))
            continue;
        std::vector<double> own;
        std::vector<double> hello;
        // By turns, so that a change in the machine's load falls on both alike.
        for (int run = 0; run < runs; ++run) {
            const std::optional<double> floor = startOnce(QStringLiteral(HELLO_WORLD_PROGRAM), {});
            const std::optional<double> started = startOnce(QString::fromLatin1(program.path), program.arguments);
            if (!floor || !started) {
                std::printf("%-12s did not reach a window\n", program.name);
                allStarted = false;
                break;
            }
            hello.push_back(*floor);
            own.push_back(*started);
        }
        if (own.empty() || own.size() != hello.size())
            continue;
        const double programMs = median(own);
        const double helloMs = median(hello);
        const double programFastest = *std::min_element(own.cbegin(), own.cend());
        const double helloFastest = *std::min_element(hello.cbegin(), hello.cend());
        std::printf("%-12s %12.1f %12.1f %7.2fx %10.1f %10.1f %7.2fx\n", program.name, programMs, helloMs,
                    programMs / helloMs, programFastest, helloFastest, programFastest / helloFastest);
        std::fflush(stdout);
    }
    return allStarted ? 0 : 1;
}
