#include "tallyhub/transport/PrintQueue.h"

#include "tallyhub/transport/ClockWait.h"

#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace tallyhub {

bool PrintQueue::isUsableName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(u'-')
           && std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QStringList PrintQueue::arguments(const QString &name)
{
    return {QStringLiteral("-d"), name, QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"),
            QString::fromLatin1(JobTitle)};
}

bool PrintQueue::print(QByteArrayView bytes) const
{
    if (!isUsableName(m_name))
        return false;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (program.isEmpty())
        return false;

    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    bool failedToStart = false;
    QObject::connect(&process, &QProcess::errorOccurred, &process, [&failedToStart](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failedToStart = true;
    });
    process.start(program, arguments(m_name));
    if (failedToStart || !process.waitForStarted())
        return false;
    process.write(bytes.data(), bytes.size());
    process.closeWriteChannel();

    waitWithEvents(m_clock, TimeoutMs, [&process] { return process.state() == QProcess::NotRunning; });
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace tallyhub
