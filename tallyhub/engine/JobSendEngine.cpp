#include "tallyhub/engine/JobSendEngine.h"

#include "tallyhub/engine/CompressedFrames.h"
#include "tallyhub/engine/ElapsedTime.h"
#include "tallyhub/engine/EngineView.h"
#include "tallyhub/engine/JobHeader.h"
#include "tallyhub/engine/SendWindow.h"
#include "tallyhub/engine/SerialPacing.h"
#include "tallyhub/engine/SignStatusText.h"
#include "tallyhub/log/LogTexts.h"
#include "tallyhub/queue/JobFolder.h"
#include "tallyhub/queue/JobListView.h"
#include "tallyhub/queue/JobsDocument.h"
#include "tallyhub/queue/TallyhubOptions.h"
#include "tallyhub/queue/TallyhubState.h"
#include "tallyhub/transport/ModemCall.h"
#include "tallyhub/transport/ModemLog.h"
#include "tallyhub/transport/NetworkLinkOpener.h"
#include "tallyhub/transport/SerialPort.h"

#include "platform/Clock.h"
#include "platform/ProgramLauncher.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tallyhub {

namespace {

using Field = EngineView::Field;

const QString Idle = QStringLiteral("Idle");
const QString Sending = QStringLiteral("Sending . . .");
const QString Dialing = QStringLiteral("Dialing %1 . . .");
const QString Disconnecting = QStringLiteral("Disconnecting Modem . . .");

QString title()
{
    return QString::fromLatin1(TallyhubOptions::Application);
}

} // namespace

// The modem's result lines go to the engine's daily log.
class JobSendEngine::ModemLogAdapter final : public ModemLog {
public:
    explicit ModemLogAdapter(TransmissionLog &log) : m_log(log) {}
    void WriteLogText(const QByteArray &text, bool logSwitch) override { m_log.WriteLogText(text, logSwitch); }

private:
    TransmissionLog &m_log;
};

// The job in hand as the sign checks see it.
class JobSendEngine::Channel final : public SignChannel {
public:
    Channel(JobSendEngine &engine) : m_engine(engine) {}
    void setEntry(const JobEntry &entry) { m_entry = entry; }

    SignLink &link() override { return m_engine.m_link ? *m_engine.m_link : m_engine.m_serialLink; }
    void writePreamble() override { m_engine.writePreamble(m_entry); }
    void writeBytes(QByteArrayView bytes) override { m_engine.write(bytes); }
    void writeFrame(const QByteArray &frame) override { m_engine.writeFrame(m_entry, frame); }
    SignLink::Reply readReply(int room) override
    {
        SignLink &used = link();
        SignLink::Reply reply = used.readReply(room);
        if (!reply.ended && used.lastSocketError() != 0)
            m_engine.m_socketError = used.lastSocketError();
        return reply;
    }
    void pause(qint64 ms) override { m_engine.pause(ms); }
    void setStatusText(const QString &text) override { m_engine.m_list->setStatusText(text); }
    int socketError() const override { return m_engine.m_socketError; }
    void clearSocketError() override { m_engine.m_socketError = 0; }

private:
    JobSendEngine &m_engine;
    JobEntry m_entry;
};

JobSendEngine::JobSendEngine(TallyhubState &state, Services services, QObject *parent)
    : QObject(parent), m_state(state), m_services(std::move(services)),
      m_log(m_services.clock, state, m_services.settings, m_services.installFolder),
      m_resubmit(m_services.clock, m_services.settings, m_services.installFolder), m_queued(m_services.installFolder),
      m_statusChecks(m_services.clock, m_services.prompter, m_log, m_services.settings), m_checks(&m_statusChecks), m_modemLog(std::make_unique<ModemLogAdapter>(m_log)),
      m_timer(m_services.clock.createTimer()), m_port(std::make_unique<SerialPort>(m_services.clock)),
      m_serialLink(*m_port, m_services.clock), m_channel(std::make_unique<Channel>(*this))
{
    connect(m_timer.get(), &platform::ClockTimer::timeout, this, &JobSendEngine::onTimer);
    if (!m_services.openNetworkLink) {
        m_services.openNetworkLink = [this](const JobEntry &entry, QString &failure) {
            return tallyhub::openNetworkLink(entry, {m_services.clock, m_services.prompter}, failure);
        };
    }
}

JobSendEngine::~JobSendEngine()
{
    m_timer->stop();
    m_networkLink.reset();
    m_port->Close();
}

void JobSendEngine::attach(JobsDocument &document, JobListView &list, EngineView &view)
{
    m_document = &document;
    m_list = &list;
    m_view = &view;
}

void JobSendEngine::postSendJob()
{
    QMetaObject::invokeMethod(this, &JobSendEngine::OnSendCommJob, Qt::QueuedConnection);
}

std::optional<int> JobSendEngine::activeJobNumber() const
{
    if (!m_current)
        return std::nullopt;
    return m_current->jobNumber;
}

void JobSendEngine::cancelRetry()
{
    if (m_state.retryPendingState)
        m_timer->stop();
}

void JobSendEngine::jobQueued(const JobEntry &entry)
{
    m_queued.noteQueued(entry, m_services.clock.now());
}

void JobSendEngine::jobRemoved(int jobNumber)
{
    m_queued.forget(jobNumber);
}

void JobSendEngine::recordInterruptedJobs()
{
    m_queued.recordInterruptedJobs(m_resubmit);
}

void JobSendEngine::OnSendCommJob()
{
    // Runs nest inside the waits of a run; the queue's commands post only while it is idle.
    if (m_running || !m_document || !m_list || !m_view)
        return;
    m_running = true;
    run();
    m_running = false;
}

void JobSendEngine::run()
{
    const TallyhubOptions options = TallyhubOptions::load(m_services.settings);
    m_logEnabled = options.logEnabled != 0;
    m_txDelayEnabled = options.enableTxDelay != 0;
    m_txDelaySecs = options.txDelaySecs;
    m_waitForCarrier = options.waitForCarrier;
    const suite::profile::VenuebookReading venuebook = m_document->readVenuebook();
    m_acknowledge = venuebook.acknowledgements() && !m_usbSeen;
    m_replyTimeoutSecs = venuebook.replyTimeout();
    m_compressed = std::make_unique<CompressedTransfer>(m_services.prompter, *m_checks);
    m_shifted.clear();
    m_hourReadAt.reset();

    if (m_state.retryPendingState) {
        m_timer->stop();
        m_state.retryPendingState = false;
    }
    setSending(true);
    m_current.reset();
    m_connectionOpen = false;
    platform::pumpPendingEvents();
    m_jobFailed = false;

    JobQueue &queue = m_document->queue();
    qsizetype waiting = 0;
    for (;;) {
        const qsizetype count = queue.size();
        if (count == 0 || count == waiting)
            break;
        m_list->clearTerminateRequest();
        waiting = 0;
        std::optional<qsizetype> next;
        const int hour = currentHour();
        for (qsizetype i = 0; i < count; ++i) {
            const JobEntry &entry = queue.at(i);
            if (entry.bytesSent != 0 || m_passed.contains({entry.jobNumber, entry.fileName}))
                continue;
            if (IsInSendWindow(entry.startHour, entry.stopHour, hour)) {
                next = i;
                break;
            }
            ++waiting;
        }
        if (!next) {
            // Every file left waits for its send window.
            resetActiveJob();
            break;
        }

        const JobEntry entry = queue.at(*next);
        m_current = Current{entry.jobNumber, entry.fileName, *next};
        m_passed.insert({entry.jobNumber, entry.fileName});
        if (m_currentJob != entry.jobNumber)
            startJob(entry);
        m_currentJob = entry.jobNumber;
        const QString folder = jobFolder(entry.jobNumber);
        if (!m_shifted.contains(entry.jobNumber)) {
            m_shifted.insert(entry.jobNumber);
            m_checks->shiftRunTimes(entry, folder);
        }
        const QString path = QDir(folder).filePath(entry.fileName);

        if (!linkOpen())
            m_elapsedSeconds = 0;
        showField(Field::JobNumber, entry.jobNumberText);
        showField(Field::File, entry.fileName);
        showField(Field::FileSize, entry.fileSizeText);
        showField(Field::BytesSent, QStringLiteral("0"));
        showField(Field::ElapsedTime, elapsedTimeText(m_elapsedSeconds));
        showField(Field::PercentComplete, QStringLiteral("0%"));

        if (!openDevice(entry)) {
            resetActiveJob();
            continue;
        }
        sendFile(entry, path);
    }
    endRun();
}

int JobSendEngine::currentHour()
{
    // Local time is dear to read, and a walk of the queue comes after every file: the hour is
    // read again once a second.
    const qint64 elapsed = m_services.clock.elapsedMs();
    if (!m_hourReadAt || elapsed < *m_hourReadAt || elapsed - *m_hourReadAt >= 1000) {
        m_hour = m_services.clock.now().time().hour();
        m_hourReadAt = elapsed;
    }
    return m_hour;
}

void JobSendEngine::endRun()
{
    m_current.reset();
    if (m_jobFailed || (m_compressed && m_compressed->jobFailed()))
        startFaultProgram();
    setSending(false);
    if (m_document->queue().isEmpty()) {
        if (!m_state.keepRunningState && m_view->mainWindowMinimised()) {
            m_view->postExitCommand();
        } else {
            m_state.keepRunningState = false;
            if (m_state.exitWhenIdleState)
                m_view->postExitCommand();
        }
    } else {
        m_timer->start(RetryMs);
        m_state.retryPendingState = true;
    }
}

void JobSendEngine::startJob(const JobEntry &entry)
{
    m_failureNotice = false;
    m_linkFailed = false;
    m_jobStarted = m_services.clock.now();
    m_log.WriteLogText(LogTexts::jobStart(entry.siteName, entry.address), m_logEnabled);
    m_jobHeader.clear();
    m_compressed->startJob();
    if (entry.usb != 0) {
        m_usbSeen = true;
        m_acknowledge = false;
    }
    m_headingsLogged = false;
    m_dialled = false;
    m_dialFailed = false;
}

bool JobSendEngine::openDevice(const JobEntry &entry)
{
    m_serialLink.setTxDelay({m_txDelayEnabled && entry.useTxDelay != 0, m_txDelaySecs});
    if (entry.tcpip != 0 || entry.usb != 0 || entry.portCode > 255)
        return openNetworkLink(entry);
    if (m_port->isOpen())
        return true;
    while (!m_port->Open(entry.portCode, entry.baudRate, entry.dataBits, entry.parity, false)) {
        const auto answer = m_services.prompter.message(
            QStringLiteral("Port COM%1 is not available...").arg(entry.portCode),
            platform::Prompter::Buttons::AbortRetryIgnore, platform::Prompter::Icon::Exclamation, title());
        if (answer == platform::Prompter::Answer::Retry)
            continue;
        m_list->ReportPortOpenError(entry.portCode);
        dropFailedJob(entry);
        closeDevice();
        return false;
    }
    if (entry.flowControl != 0)
        m_port->SetFlow(entry.useRtsCts != 0);
    m_link = &m_serialLink;
    m_connectionOpen = true;
    return true;
}

bool JobSendEngine::openNetworkLink(const JobEntry &entry)
{
    if (m_networkLink && m_networkLink->isOpen())
        return true;
    m_socketError = 0;
    QString failure;
    if (m_services.openNetworkLink)
        m_networkLink = m_services.openNetworkLink(entry, failure);
    else
        failure = QStringLiteral("Job %1 cannot be sent: this program has no way to reach its device \"%2\".")
                      .arg(entry.jobNumber)
                      .arg(QString::fromLatin1(entry.deviceName));
    if (!m_networkLink) {
        if (!failure.isEmpty())
            m_services.prompter.message(failure, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::None,
                                        title());
        dropFailedJob(entry);
        closeDevice();
        return false;
    }
    m_link = m_networkLink.get();
    m_connectionOpen = true;
    return true;
}

bool JobSendEngine::linkOpen() const
{
    return m_link && m_link->isOpen();
}

void JobSendEngine::sendFile(const JobEntry &entry, const QString &path)
{
    if (!m_headingsLogged) {
        if (m_connectionOpen) {
            m_log.WriteLogText(LogTexts::columnHeadings(), m_logEnabled);
            m_log.WriteLogText(LogTexts::columnUnderlines(), m_logEnabled);
        }
        m_headingsLogged = true;
    }
    // Read once, whole: its header, its signs and (unless its deflated form goes) its data.
    QString failure;
    const std::optional<QByteArray> jobFile = JobFolder::readFile(path, JobFolder::JobFileLimit, &failure);
    if (m_jobHeader.isEmpty() && jobFile)
        m_jobHeader = jobHeaderOf(*jobFile);

    QString sendPath = path;
    if (entry.dataCompress != 0) {
        if (m_compressed->prepareFile(entry, path, m_jobHeader, m_acknowledge)
            == CompressedTransfer::Preparation::BroadcastRefused) {
            closeDevice();
            dropFailedJob(entry);
            resetActiveJob();
            return;
        }
        sendPath = m_compressed->fileToSend(path);
    }
    const std::optional<QByteArray> data =
        sendPath == path ? jobFile : JobFolder::readFile(sendPath, JobFolder::JobFileLimit, &failure);
    if (!data) {
        fileUnopenable(entry, sendPath, failure);
        resetActiveJob();
        return;
    }

    if (entry.modem != 0 && m_connectionOpen && !m_dialled) {
        m_list->setStatusText(Dialing.arg(QString::fromLatin1(entry.address)));
        const ModemDialing dialing{entry.dialPrefix, entry.address, entry.modemInitString, m_waitForCarrier};
        if (DialModem(*m_port, dialing, *m_modemLog, m_logEnabled)) {
            m_dialled = true;
        } else {
            m_port->Close();
            m_dialFailed = true;
            endOfFile(entry, path, false);
            return;
        }
    }

    m_timer->start(ProgressMs);
    setChannelEntry(entry);
    // Also before a small file of a compressed job, which is acknowledged instead of checked.
    if (entry.errorCheck != 0 && entry.wireless == 0)
        m_checks->clearSignErrors(entry, jobFile.value_or(QByteArray()), *m_channel);
    m_list->setStatusText(Sending);
    m_sending = true;
    if (entry.dataCompress != 0)
        sendCompressed(*data, entry);
    else
        sendData(*data, entry, nullptr);
    endOfFile(entry, path, true);
}

bool JobSendEngine::sentCompressible(const JobEntry &entry) const
{
    return entry.dataCompress != 0 && entry.fileSize < CompressLimit;
}

void JobSendEngine::sendCompressed(const QByteArray &first, const JobEntry &entry)
{
    QByteArray data = first;
    for (;;) {
        const Chunking chunking = writePreamble(entry);
        const bool deflated = m_compressed->beginPacket(*m_channel);
        sendChunks(data, entry, chunking, nullptr);
        if (!deflated || terminateRequested() || m_linkFailed)
            return;
        const CompressedTransfer::AfterData after = m_compressed->afterData(*m_channel, entry, m_replyTimeoutSecs);
        if (after.next == CompressedTransfer::Next::Finished)
            return;
        const std::optional<QByteArray> again = JobFolder::readFile(after.pathToOpen, JobFolder::JobFileLimit);
        if (!again)
            return;
        data = *again;
    }
}

void JobSendEngine::fileUnopenable(const JobEntry &entry, const QString &path, const QString &why)
{
    // Logged, as nobody may be there to answer a message: the file is passed over.
    QString text = QStringLiteral("Unable to open %1.").arg(QDir::toNativeSeparators(path));
    if (!why.isEmpty())
        text += u' ' + why + u'.';
    logFileStatus(entry, text);
    const bool last = isLastOfJob();
    closeDevice();
    if (last)
        dropFailedJob(entry);
    else
        m_log.LogJobTimes(m_jobStarted, m_services.clock.now(), m_logEnabled);
}

JobSendEngine::Chunking JobSendEngine::writePreamble(const JobEntry &entry)
{
    if (entry.wireless != 0) {
        const qsizetype packet = std::max(entry.packetSize, 1);
        write(entry.pagerHeader);
        if (entry.packetNulls != 0) {
            write(QByteArray(PreambleNuls, '\0'));
            return {std::max<qsizetype>(packet - PreambleNuls, 1), packet};
        }
        return {packet, packet};
    }
    if (m_link && !m_linkFailed) {
        m_link->setPort(quint16(entry.ipPort));
        if (!m_link->isOpen() || !m_link->writeWakeUp())
            linkFailed();
    }
    return {ChunkSize, ChunkSize};
}

void JobSendEngine::sendData(QByteArrayView data, const JobEntry &entry, qint64 *counted)
{
    sendChunks(data, entry, writePreamble(entry), counted);
}

void JobSendEngine::sendChunks(QByteArrayView data, const JobEntry &entry, const Chunking &chunking, qint64 *counted)
{
    const bool wireless = entry.wireless != 0;
    qsizetype chunk = chunking.first;
    qsizetype at = 0;
    bool full = false;
    do {
        const QByteArrayView bytes = data.sliced(at, std::min(chunk, data.size() - at));
        at += bytes.size();
        // The link may gather the chunks of one file into larger pieces; it sends each file whole.
        write(bytes, !wireless && at < data.size());
        if (counted) {
            *counted += bytes.size();
        } else if (const auto index = indexOfCurrent()) {
            m_document->queue()[*index].bytesSent += bytes.size();
        }
        afterChunk(entry);
        full = bytes.size() == chunk;
        if (wireless) {
            write(entry.pagerTrailer);
            m_packetDelayCountdown = entry.packetDelay;
            platform::pumpEventsUntil([this] { return m_packetDelayCountdown <= 0 || !m_timer->isActive(); });
            if (full)
                chunk = chunking.next;
            if (full && !terminateRequested())
                write(entry.pagerHeader);
        } else if (at == data.size()) {
            // A file that ends with a full chunk has nothing left for another one.
            full = false;
        }
    } while (full && !terminateRequested() && !m_linkFailed);
}

void JobSendEngine::write(QByteArrayView bytes, bool moreFollows)
{
    // A link that failed once (a write lost, the carrier gone, the socket closed) takes nothing
    // more for this job.
    if (!m_link || m_linkFailed)
        return;
    // A line that closed under the job (the device gone) has failed too.
    if (!m_link->isOpen() || !(moreFollows ? m_link->writeWithMore(bytes) : m_link->write(bytes)))
        linkFailed();
}

void JobSendEngine::linkFailed()
{
    m_linkFailed = true;
    // Only a TCP/IP link has a socket error to keep; the others say 0.
    if (m_link && m_link->lastSocketError() != 0)
        m_socketError = m_link->lastSocketError();
}

void JobSendEngine::afterChunk(const JobEntry &)
{
    if (linkOpen())
        m_link->afterChunk();
}

void JobSendEngine::writeFrame(const JobEntry &entry, const QByteArray &frame)
{
    if (entry.wireless != 0) {
        write(entry.pagerHeader);
        if (entry.packetNulls != 0)
            write(QByteArray(PreambleNuls, '\0'));
        write(frame);
        write(entry.pagerTrailer);
    } else {
        writePreamble(entry);
        write(frame);
    }
    afterChunk(entry);
}

void JobSendEngine::setChannelEntry(const JobEntry &entry)
{
    m_channel->setEntry(entry);
}

void JobSendEngine::endOfFile(const JobEntry &entry, const QString &path, bool sent)
{
    if (sent) {
        m_sending = false;
        if (!terminateRequested()) {
            showField(Field::BytesSent, entry.fileSizeText);
            showField(Field::PercentComplete, QStringLiteral("100%"));
        }
        setChannelEntry(entry);
        if (m_linkFailed) {
            // The file stays for resubmission, with what failed as its status.
            logFileStatus(entry, linkFailureText());
        } else if (sentCompressible(entry)) {
            m_compressed->finish(entry, path, terminateRequested(), *m_channel, m_logEnabled);
        } else if (!m_checks->checkSignErrors(entry, m_jobHeader, m_logEnabled, *m_channel) && !terminateRequested()) {
            deleteSentFile(entry, path);
        }
    }
    if (!m_connectionOpen && !m_dialFailed) {
        resetActiveJob();
        return;
    }
    if (!isLastOfJob() && !m_dialFailed && !terminateRequested() && !m_linkFailed) {
        resetActiveJob();
        return;
    }
    endOfJob(entry);
    resetActiveJob();
}

void JobSendEngine::endOfJob(const JobEntry &entry)
{
    // A failed link leaves the signs as they are: the job is sent again whole when resubmitted.
    const bool finishing = !m_dialFailed && !terminateRequested() && !m_linkFailed;
    if (finishing) {
        pause(ClockFramePauseMs);
        setChannelEntry(entry);
        m_checks->sendClockFrames(entry, m_jobHeader, *m_channel);
    }

    const QString receiptPath = QDir(jobFolder(entry.jobNumber)).filePath(QString::fromLatin1(ReceiptFile));
    const std::optional<QByteArray> receipt = finishing && !m_linkFailed && QFileInfo::exists(receiptPath)
                                                  ? JobFolder::readFile(receiptPath, JobFolder::JobFileLimit)
                                                  : std::nullopt;
    if (receipt) {
        pause(ReceiptPauseMs);
        m_list->setStatusText(Sending);
        m_sending = true;
        qint64 counted = 0;
        sendData(*receipt, entry, &counted);
        m_sending = false;
        // The tone stays for the job's resubmission unless the sign has it.
        if (!m_linkFailed)
            QFile::remove(receiptPath);
    }

    if (recordIfFilesLeft(entry)) {
        if (terminateRequested()) {
            m_log.WriteLogText(LogTexts::terminatedByUser(), m_logEnabled);
        } else {
            startFaultProgram();
        }
    }

    if (entry.modem != 0) {
        m_list->setStatusText(Disconnecting);
        if (!m_dialFailed && m_port->isOpen())
            HangUpModem(*m_port);
        m_dialled = false;
        m_dialFailed = false;
    }
    closeDevice();
    RemoveJobLine(entry.jobNumber);
    m_document->DropJob(entry.jobNumber);
    m_log.LogJobTimes(m_jobStarted, m_services.clock.now(), m_logEnabled);
    forgetJob(entry.jobNumber);
}

void JobSendEngine::resetActiveJob()
{
    m_timer->stop();
    m_list->setStatusText(m_failureNotice ? QString::fromLatin1(LastJobFailed) : Idle);
    for (const Field field :
         {Field::JobNumber, Field::File, Field::FileSize, Field::BytesSent, Field::ElapsedTime, Field::PercentComplete})
        showField(field, QString());
    m_current.reset();
}

void JobSendEngine::pause(qint64 ms)
{
    m_pause = true;
    m_timer->start(ms);
    platform::pumpEventsUntil([this] { return !m_pause; });
}

void JobSendEngine::dropFailedJob(const JobEntry &entry)
{
    RemoveJobLine(entry.jobNumber);
    m_document->DropJob(entry.jobNumber);
    m_log.LogJobTimes(m_jobStarted, m_services.clock.now(), m_logEnabled);
    if (recordIfFilesLeft(entry) && !terminateRequested())
        m_jobFailed = true;
    forgetJob(entry.jobNumber);
}

bool JobSendEngine::recordIfFilesLeft(const JobEntry &entry)
{
    const QString folder = jobFolder(entry.jobNumber);
    JobFolder::removeOrphanedCopies(folder);
    // Removing the folder fails while files are left in it: the job failed.
    if (!QFileInfo(folder).isDir() || QDir().rmdir(folder))
        return false;
    // A terminated job's folder goes with the job; nothing to resubmit.
    if (!terminateRequested())
        m_resubmit.recordFailedJob(entry);
    return true;
}

void JobSendEngine::forgetJob(int jobNumber)
{
    m_queued.forget(jobNumber);
    m_passed.removeIf([jobNumber](const std::pair<int, QString> &key) { return key.first == jobNumber; });
    if (m_currentJob == jobNumber)
        m_currentJob.reset();
}

void JobSendEngine::RemoveJobLine(int jobNumber)
{
    for (int i = 0; i < m_list->jobLineCount(); ++i) {
        if (JobsDocument::jobNumberOfLine(m_list->jobLine(i)) == jobNumber) {
            m_list->removeJobLine(i);
            return;
        }
    }
}

void JobSendEngine::closeDevice()
{
    if (m_networkLink) {
        m_networkLink->close();
        m_networkLink.reset();
    }
    m_link = nullptr;
    m_port->Close();
    m_connectionOpen = false;
    // A modem line closed mid-job is dialled again before its next file.
    m_dialled = false;
}

void JobSendEngine::startFaultProgram()
{
    if (m_services.programs.start(QString::fromLatin1(FaultProgram), {}, platform::ShowState::Normal).started)
        return;
    // Without the program nothing would tell the user: the status line does until the next job.
    m_failureNotice = true;
    m_list->setStatusText(QString::fromLatin1(LastJobFailed));
}

void JobSendEngine::logFileStatus(const JobEntry &entry, const QString &text)
{
    m_checks->logFileStatus(entry, QFile::encodeName(text), true);
}

QString JobSendEngine::linkFailureText() const
{
    if (m_link && m_link->kind() == SignLink::Kind::Tcpip)
        return QString::fromLatin1(SignStatusText::socketError(m_socketError));
    const QString why = m_link ? m_link->failureText() : QString();
    return why.isEmpty() ? QStringLiteral("The link to the signs failed.") : why;
}

void JobSendEngine::deleteSentFile(const JobEntry &entry, const QString &path)
{
    if (!QFile::remove(path))
        logFileStatus(entry, QStringLiteral("Cannot Delete ") + QDir::toNativeSeparators(path));
}

std::optional<qsizetype> JobSendEngine::indexOfCurrent() const
{
    if (!m_current || !m_document)
        return std::nullopt;
    const JobQueue &queue = m_document->queue();
    const auto isCurrent = [this, &queue](qsizetype i) {
        const JobEntry &entry = queue.at(i);
        return entry.jobNumber == m_current->jobNumber && entry.fileName == m_current->fileName;
    };
    if (m_current->lastIndex < queue.size() && isCurrent(m_current->lastIndex))
        return m_current->lastIndex;
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (isCurrent(i)) {
            m_current->lastIndex = i;
            return i;
        }
    }
    return std::nullopt;
}

bool JobSendEngine::isLastOfJob() const
{
    const std::optional<qsizetype> index = indexOfCurrent();
    if (!index)
        return true;
    const JobQueue &queue = m_document->queue();
    return *index + 1 >= queue.size() || queue.at(*index + 1).jobNumber != m_current->jobNumber;
}

bool JobSendEngine::terminateRequested() const
{
    return m_list && m_list->terminateRequested();
}

QString JobSendEngine::jobFolder(int jobNumber) const
{
    return JobFolder::path(m_services.installFolder, jobNumber);
}

void JobSendEngine::setSending(bool sending)
{
    if (m_state.sendingState == sending)
        return;
    m_state.sendingState = sending;
    if (m_view)
        m_view->sendingStateChanged();
}

void JobSendEngine::showField(EngineView::Field field, const QString &text)
{
    m_view->showActiveJobField(field, text);
}

void JobSendEngine::onTimer()
{
    if (m_pause) {
        m_pause = false;
        m_timer->start(ProgressMs);
        return;
    }
    if (m_state.retryPendingState) {
        m_timer->stop();
        if (!m_state.sendingState)
            postSendJob();
        return;
    }
    if (m_packetDelayCountdown > 0)
        --m_packetDelayCountdown;
    const std::optional<qsizetype> index = indexOfCurrent();
    if (!index)
        return;
    const JobEntry &entry = m_document->queue().at(*index);
    qint64 sent = entry.bytesSent;
    if (m_sending && linkOpen())
        sent -= m_link->bytesInTransit();
    sent = std::max<qint64>(sent, 0);
    showField(Field::BytesSent, QString::number(sent));
    showField(Field::PercentComplete, percentCompleteText(sent, entry.fileSize));
    showField(Field::ElapsedTime, elapsedTimeText(++m_elapsedSeconds));
}

} // namespace tallyhub
