#include "tallyhub/queue/JobsDocument.h"

#include "tallyhub/queue/JobFolder.h"
#include "tallyhub/queue/JobListView.h"
#include "tallyhub/queue/SendEngine.h"
#include "tallyhub/queue/SimulatorRoute.h"
#include "tallyhub/queue/TallyhubState.h"

#include "platform/Cp1252.h"

#include <QDir>
#include <QFileInfo>

namespace tallyhub {

namespace {

const QString ActiveRemovalQuestion = QStringLiteral(
    "Are you sure you want to remove the selected jobs from the job list, including the current Active Job?");
const QString RemovalQuestion =
    QStringLiteral("Are you sure you want to remove the selected jobs from the job list?");
const QString NoJobForRemoval = QStringLiteral("No job selected for removal.");

// The files of a job in the order they are sent, the message files last; receipt.bp goes
// after them all, sent by the engine itself, so it is no entry.
const QStringList SendFirst = {QStringLiteral("config.tbl"), QStringLiteral("run.seq")};

bool canEnter(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isExecutable() && info.isReadable();
}

} // namespace

JobsDocument::JobsDocument(JobListView &view, SendEngine &engine, TallyhubState &state, VenuebookReader venuebook,
                           QString installFolder, SimulatorRoute &simulator)
    : m_view(view), m_engine(engine), m_state(state), m_venuebook(std::move(venuebook)),
      m_installFolder(std::move(installFolder)), m_simulator(simulator)
{
}

QByteArray JobsDocument::jobListLine(const JobLine &line)
{
    return QByteArray::number(line.jobNumber.value_or(0)) + '\t' + line.siteName + '\t' + line.address;
}

std::optional<int> JobsDocument::jobNumberOfLine(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    return parseJobNumber(tab < 0 ? line : line.first(tab));
}

void JobsDocument::QueueJobFromCommandLine(QByteArrayView commandLine)
{
    const JobLine line = parseJobLine(commandLine);
    if (!line.jobNumber) {
        qWarning("Tallyhub: the job line \"%s\" names no job number; nothing is queued.",
                 commandLine.toByteArray().constData());
    } else {
        const QString folder = JobFolder::path(m_installFolder, *line.jobNumber);
        if (!canEnter(folder)) {
            qWarning("Tallyhub: the job folder %s cannot be opened; job %d is not queued.",
                     qPrintable(QDir::toNativeSeparators(folder)), *line.jobNumber);
        } else if (line.deviceName == SimulatorDevice) {
            m_simulator.handOver(folder);
        } else {
            queueFolder(line, folder);
            m_view.addJobLine(jobListLine(line));
        }
    }
    // Also when nothing was queued: an idle engine finding the queue empty lets a minimised
    // program end.
    if (!m_state.sendingState)
        m_engine.postSendJob();
}

void JobsDocument::queueFolder(const JobLine &line, const QString &folder)
{
    const suite::profile::SenderDevice device =
        m_venuebook().senderDevice(platform::Cp1252::toUnicode(line.deviceName));
    QStringList names;
    for (const QString &pattern : SendFirst)
        names += JobFolder::files(folder, pattern);
    names += JobFolder::messageFiles(folder);
    for (const QString &name : std::as_const(names)) {
        JobEntry entry = makeJobEntry(line, device, name);
        MeasureJobEntry(entry, folder);
        m_queue.append(std::move(entry));
    }
    if (!names.isEmpty())
        m_engine.jobQueued(m_queue.at(m_queue.size() - names.size()));
}

void JobsDocument::viewJob()
{
    const QList<int> selected = m_view.selectedJobLines();
    if (selected.isEmpty()) {
        m_view.ShowMessage(QStringLiteral("No job selected for viewing."));
        return;
    }
    if (selected.size() > 1) {
        m_view.ShowMessage(QStringLiteral("Only one job can be selected for viewing."));
        return;
    }
    if (const std::optional<int> jobNumber = jobNumberOfLine(m_view.jobLine(selected.first())))
        m_view.ShowJobView(*jobNumber);
}

void JobsDocument::removeJob()
{
    const QList<int> selected = m_view.selectedJobLines();
    if (selected.isEmpty()) {
        m_view.ShowMessage(NoJobForRemoval);
        return;
    }
    m_view.ConfirmRemoval(selected.first() == 0 ? ActiveRemovalQuestion : RemovalQuestion);
}

void JobsDocument::removalDeclined()
{
    m_state.exitWhenIdleState = false;
}

void JobsDocument::removeConfirmed()
{
    const QList<int> selected = m_view.selectedJobLines();
    if (selected.isEmpty()) {
        m_view.ShowMessage(NoJobForRemoval);
        return;
    }
    for (auto index = selected.crbegin(); index != selected.crend(); ++index) {
        const std::optional<int> jobNumber = jobNumberOfLine(m_view.jobLine(*index));
        if (!jobNumber)
            continue;
        if (m_engine.activeJobNumber() == jobNumber) {
            // The engine stops the job and drops it; its line stays until then.
            if (m_queue.contains(*jobNumber)) {
                m_view.requestTerminate();
                m_view.setStatusText(QStringLiteral("Terminating . . ."));
            }
            continue;
        }
        m_queue.removeJob(*jobNumber);
        JobFolder::remove(JobFolder::path(m_installFolder, *jobNumber));
        m_engine.jobRemoved(*jobNumber);
        m_view.removeJobLine(*index);
    }
    // A pending retry was for the jobs that waited for their send window. Nothing left: the
    // timer goes. Jobs left: a fresh run finds out which still wait and sets the retry again.
    if (m_state.retryPendingState) {
        m_engine.cancelRetry();
        m_state.retryPendingState = false;
        if (!m_queue.isEmpty() && !m_state.sendingState)
            m_engine.postSendJob();
    }
    m_state.keepRunningState = true;
}

void JobsDocument::DropJob(int jobNumber)
{
    tallyhub::DropJob(m_queue, jobNumber, m_view.terminateRequested(), m_installFolder);
}

} // namespace tallyhub
