#include "tallyhub/queue/SimulatorHandOver.h"

#include "tallyhub/queue/JobFolder.h"

#include "platform/Clock.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceFrameReader.h"
#include "platform/InstanceKinds.h"
#include "platform/ProgramLauncher.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFileInfo>

namespace tallyhub {

namespace {

constexpr int PollMs = 100;
constexpr int QuestionTimeoutMs = 1000;
constexpr int ReplaceTimeoutMs = 15000;

QString windowName()
{
    return QString::fromLatin1(SimulatorHandOver::WindowName);
}

} // namespace

SimulatorHandOver::SimulatorHandOver(platform::ProgramStarter &starter, platform::Clock &clock,
                                     platform::Prompter &prompter)
    : m_starter(starter), m_clock(clock), m_prompter(prompter)
{
}

std::optional<QByteArray> SimulatorHandOver::simulatorData(const QString &jobFolder, QString &error)
{
    const QDir folder(jobFolder);
    QStringList names = JobFolder::files(jobFolder, QStringLiteral("*.qvt")).mid(0, 1);
    names += JobFolder::files(jobFolder, QStringLiteral("*.qvg"));
    QByteArray data;
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        const qint64 room = platform::InstanceFrame::MaxData - data.size();
        QString why;
        const std::optional<QByteArray> bytes = JobFolder::readFile(path, room, &why);
        if (!bytes) {
            const QFileInfo info(path);
            if (info.isFile() && info.size() > room)
                error = QStringLiteral("The simulator job in %1 is too large to be shown.")
                            .arg(QDir::toNativeSeparators(jobFolder));
            else
                error = QStringLiteral("Unable to read the job file %1: %2").arg(QDir::toNativeSeparators(path), why);
            return std::nullopt;
        }
        data += *bytes;
    }
    return data;
}

void SimulatorHandOver::handOver(const QString &jobFolder)
{
    QString error;
    const std::optional<QByteArray> data = simulatorData(jobFolder, error);
    if (!data) {
        // The folder stays, so the job can be looked at or sent again.
        m_prompter.message(error, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                           QStringLiteral("Tarselink Communications Manager"));
        return;
    }
    JobFolder::remove(jobFolder);

    if (!simulatorIsThere() && !startSimulator()) {
        qWarning("Tallyhub: the simulator could not be started or did not appear; the job for it is dropped.");
        return;
    }
    platform::InstanceChannel::send(windowName(), platform::InstanceKind::SimulatorReplace, 0, 0, *data,
                                    ReplaceTimeoutMs);
    platform::InstanceChannel::send(windowName(), platform::InstanceKind::Activate, 0, 0, {}, QuestionTimeoutMs);
}

// Whether the simulator's window exists; a minimised one is restored.
bool SimulatorHandOver::simulatorIsThere()
{
    const std::optional<qint32> minimised = platform::InstanceChannel::send(
        windowName(), platform::InstanceKind::IsMinimised, 0, 0, {}, QuestionTimeoutMs);
    if (!minimised)
        return false;
    if (*minimised)
        platform::InstanceChannel::send(windowName(), platform::InstanceKind::Activate, 0, 0, {}, QuestionTimeoutMs);
    return true;
}

bool SimulatorHandOver::startSimulator()
{
    const platform::StartResult started = m_starter.start(
        QString::fromLatin1(Program), {QStringLiteral("-class"), windowName(), QStringLiteral("-nolink")},
        platform::ShowState::Normal);
    if (!started.started) {
        qWarning("Tallyhub: %s", qPrintable(started.error));
        return false;
    }
    const qint64 until = m_clock.elapsedMs() + StartWaitMs;
    while (m_clock.elapsedMs() < until) {
        platform::pumpEventsFor(m_clock, PollMs);
        if (simulatorIsThere())
            return true;
    }
    return false;
}

} // namespace tallyhub
