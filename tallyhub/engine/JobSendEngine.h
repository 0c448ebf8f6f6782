#pragma once

#include "tallyhub/engine/CompressedTransfer.h"
#include "tallyhub/engine/EngineView.h"
#include "tallyhub/engine/SignStatusChecks.h"
#include "tallyhub/engine/SerialSignLink.h"
#include "tallyhub/engine/SignChannel.h"
#include "tallyhub/engine/SignChecks.h"
#include "tallyhub/log/QueuedJobsFile.h"
#include "tallyhub/log/ResubmitFile.h"
#include "tallyhub/log/TransmissionLog.h"
#include "tallyhub/queue/JobEntry.h"
#include "tallyhub/queue/SendEngine.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Clock;
class ClockTimer;
class ProgramStarter;
class Prompter;
class SettingsStore;
} // namespace platform

namespace tallyhub {

class JobListView;
class JobsDocument;
class SerialPort;
struct TallyhubState;

// The send engine: works off the job queue job by job over each job's connection device and
// finishes every job (receipt.bp last, the log, the folder removed, or a resubmit record when
// files are left). It runs on the user-interface thread and lets events run wherever it
// waits, so jobs can be queued and removed while it sends. Its one timer drives the progress
// fields, the short pauses and the retry of jobs waiting for their send window; every setting
// of it replaces the last.
//
// A job goes over one link, chosen by its device: its serial port (direct, modem or pager
// service), or a TCP/IP, USB or printer-port link that the network link opener makes.
class JobSendEngine final : public QObject, public SendEngine {
    Q_OBJECT
public:
    static constexpr int ChunkSize = 4096;
    static constexpr int PreambleNuls = 20;
    static constexpr qint64 ProgressMs = 1000;
    static constexpr qint64 ClockFramePauseMs = 500;
    static constexpr qint64 ReceiptPauseMs = 1000;
    static constexpr qint64 RetryMs = 60000;
    static constexpr char ReceiptFile[] = "receipt.bp";
    // Started from the program folder when a job failed. When it cannot be started, the status
    // line says so until the next job starts.
    static constexpr char FaultProgram[] = "faultpane";
    static constexpr char LastJobFailed[] = "The last job failed: see the Error Log on the File menu.";

    struct Services {
        platform::Clock &clock;
        platform::Prompter &prompter;
        platform::ProgramStarter &programs;
        const platform::SettingsStore &settings;
        // Where the job folders, the logs and resubmit.ini lie.
        QString installFolder;
        // Opens the link of a TCP/IP, USB or printer-port job; nothing, with the message to
        // show in `failure`, when it cannot. Unset: the system's sockets and device files.
        std::function<std::unique_ptr<SignLink>(const JobEntry &entry, QString &failure)> openNetworkLink = {};
    };

    JobSendEngine(TallyhubState &state, Services services, QObject *parent = nullptr);
    ~JobSendEngine() override;

    // The document whose queue is sent, and the main view: set before the first job is posted.
    void attach(JobsDocument &document, JobListView &list, EngineView &view);
    // Replaces the signs' checks (they must outlive the engine).
    void setSignChecks(SignChecks &checks) { m_checks = &checks; }

    TransmissionLog &log() { return m_log; }
    ResubmitFile &resubmitFile() { return m_resubmit; }

    void postSendJob() override;
    std::optional<int> activeJobNumber() const override;
    void cancelRetry() override;
    void jobQueued(const JobEntry &entry) override;
    void jobRemoved(int jobNumber) override;

    // At start, before any job is queued: the jobs a run before this one had queued and did
    // not finish (it was killed, say) are recorded for resubmission, their files left as they
    // are. Nothing is sent.
    void recordInterruptedJobs();

    // The engine's command: sends until the queue is empty or every file waits for its send
    // window (the retry is then set).
    void OnSendCommJob();

private:
    struct Current {
        int jobNumber = 0;
        QString fileName;
        // Where the entry was last seen in the queue: looked at first, as the queue changes
        // only while events run.
        mutable qsizetype lastIndex = 0;
    };
    struct Chunking {
        qsizetype first = ChunkSize; // the first chunk, after the preamble
        qsizetype next = ChunkSize;
    };

    void run();
    void endRun();
    int currentHour();
    void startJob(const JobEntry &entry);
    bool openDevice(const JobEntry &entry);
    bool openNetworkLink(const JobEntry &entry);
    bool linkOpen() const;
    void sendFile(const JobEntry &entry, const QString &path);
    void fileUnopenable(const JobEntry &entry, const QString &path, const QString &why);
    void endOfFile(const JobEntry &entry, const QString &path, bool sent);
    void endOfJob(const JobEntry &entry);
    void resetActiveJob();

    Chunking writePreamble(const JobEntry &entry);
    void sendData(QByteArrayView data, const JobEntry &entry, qint64 *counted);
    void sendChunks(QByteArrayView data, const JobEntry &entry, const Chunking &chunking, qint64 *counted);
    void sendCompressed(const QByteArray &first, const JobEntry &entry);
    bool sentCompressible(const JobEntry &entry) const;
    void writeFrame(const JobEntry &entry, const QByteArray &frame);
    void setChannelEntry(const JobEntry &entry);
    void write(QByteArrayView bytes, bool moreFollows = false);
    void linkFailed();
    void afterChunk(const JobEntry &entry);
    void pause(qint64 ms);

    void dropFailedJob(const JobEntry &entry);
    bool recordIfFilesLeft(const JobEntry &entry);
    void forgetJob(int jobNumber);
    void RemoveJobLine(int jobNumber);
    void closeDevice();
    void startFaultProgram();
    // A status line of the engine's own for the file, logged whatever the log switch says.
    void logFileStatus(const JobEntry &entry, const QString &text);
    QString linkFailureText() const;
    void deleteSentFile(const JobEntry &entry, const QString &path);

    std::optional<qsizetype> indexOfCurrent() const;
    bool isLastOfJob() const;
    bool terminateRequested() const;
    QString jobFolder(int jobNumber) const;
    void setSending(bool sending);
    void showField(EngineView::Field field, const QString &text);
    void onTimer();

    TallyhubState &m_state;
    Services m_services;
    TransmissionLog m_log;
    ResubmitFile m_resubmit;
    QueuedJobsFile m_queued;
    SignStatusChecks m_statusChecks;
    SignChecks *m_checks;
    // Made anew for each run: its job-failed flag holds for one run.
    std::unique_ptr<CompressedTransfer> m_compressed;
    class ModemLogAdapter;
    std::unique_ptr<ModemLogAdapter> m_modemLog;
    std::unique_ptr<platform::ClockTimer> m_timer;
    std::unique_ptr<SerialPort> m_port;
    SerialSignLink m_serialLink;
    std::unique_ptr<SignLink> m_networkLink;
    // The link of the job in hand: the serial link or the network link; nothing between jobs.
    SignLink *m_link = nullptr;
    // A TCP/IP failure kept until the file's status line reports it.
    int m_socketError = 0;
    class Channel;
    std::unique_ptr<Channel> m_channel;

    JobsDocument *m_document = nullptr;
    JobListView *m_list = nullptr;
    EngineView *m_view = nullptr;

    bool m_running = false;
    // Options read at the start of each run.
    bool m_logEnabled = true;
    // Venuebook.ini's "ACKNACK" and "Timeout"; a USB job turns the acknowledgements off for
    // the rest of the program's run.
    bool m_acknowledge = true;
    bool m_usbSeen = false;
    int m_replyTimeoutSecs = 15;
    bool m_txDelayEnabled = false;
    int m_txDelaySecs = 1;
    int m_waitForCarrier = 60;

    std::optional<Current> m_current;
    std::optional<int> m_currentJob;
    // Entries already taken in hand (sent or passed over), by job number and file name: each
    // is taken once, also a file of size 0 and one that could not be opened.
    QSet<std::pair<int, QString>> m_passed;
    // Jobs whose config.tbl run times were shifted in this run: a table kept after a sign's
    // error is not shifted again (a shifted start slot would read as a fixed time and be lost).
    QSet<int> m_shifted;
    QDateTime m_jobStarted;
    int m_hour = 0;
    std::optional<qint64> m_hourReadAt;
    QByteArray m_jobHeader;
    bool m_headingsLogged = false;
    bool m_connectionOpen = false;
    bool m_dialled = false;
    bool m_dialFailed = false;
    bool m_jobFailed = false;
    // The job's link failed: nothing more of the job is sent; what is left stays for resubmission.
    bool m_linkFailed = false;
    // The fault program could not be started for the last job.
    bool m_failureNotice = false;

    bool m_sending = false;
    bool m_pause = false;
    int m_packetDelayCountdown = 0;
    qint64 m_elapsedSeconds = 0;
};

} // namespace tallyhub
