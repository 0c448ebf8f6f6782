// The simulator left running with a one-line message rotating across the default 120 x 24
// display at zoom 5, offscreen: the processor time it takes over 10 s, as a share of one core.
// The same program showing nothing is the floor. Target: under 2% while scrolling.

#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <cstdio>
#include <optional>

namespace {

constexpr int MeasureSeconds = 10;
constexpr char WindowClass[] = "BenchMimicorWnd";

// Processor time of a process so far, in seconds (user and system).
std::optional<double> processSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields[11].toDouble() + fields[12].toDouble()) / ticks;
}

bool waitForWindow(const QString &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (platform::InstanceChannel::send(name, platform::InstanceKind::IsMinimised, 0, 0, {}, 500))
            return true;
        QThread::msleep(100);
    }
    return false;
}

// The share of one core the simulator takes, showing `job` (nothing when empty).
std::optional<double> measure(const QByteArray &job)
{
    QTemporaryDir home;
    QProcess simulator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TARSELINK_HOME"), home.path());
    simulator.setProcessEnvironment(environment);
    simulator.start(QStringLiteral(MIMICOR_PROGRAM),
                    {QStringLiteral("-class"), QLatin1String(WindowClass), QStringLiteral("-nolink")});
    const QString name = QLatin1String(WindowClass);
    if (!simulator.waitForStarted() || !waitForWindow(name))
        return std::nullopt;
    if (!job.isEmpty() && !platform::InstanceChannel::send(name, platform::InstanceKind::SimulatorReplace, 0, 0, job))
        return std::nullopt;
    QThread::sleep(1); // past the start of the first page
    const std::optional<double> before = processSeconds(simulator.processId());
    QThread::sleep(MeasureSeconds);
    const std::optional<double> after = processSeconds(simulator.processId());
    simulator.kill();
    simulator.waitForFinished();
    if (!before || !after)
        return std::nullopt;
    return (*after - *before) / MeasureSeconds * 100.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir channels;
    QFile::setPermissions(channels.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(channels.path()));

    // Text file A: rotate, then one line of text.
    const QByteArray scrolling = "\x01Z00\x02" "AA\x1b" "0aTHE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789\x04";
    const std::optional<double> idle = measure({});
    const std::optional<double> busy = measure(scrolling);
    if (!idle || !busy) {
        std::fprintf(stderr, "the simulator could not be started or did not answer\n");
        return 1;
    }
    std::printf("simulator showing nothing:            %6.2f%% of one core\n", *idle);
    std::printf("simulator scrolling 120x24 at zoom 5: %6.2f%% of one core (target under 2%%)\n", *busy);
    std::printf("scrolling / showing nothing:          %6.2f\n", *idle > 0 ? *busy / *idle : 0.0);
    return 0;
}
