#pragma once

#include "tallyhub/queue/JobQueue.h"

#include "suite/profile/VenuebookReading.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace tallyhub {

class JobListView;
class SendEngine;
class SimulatorRoute;
struct TallyhubState;

// The jobs document: owns the job queue and carries the commands that queue, view and remove
// jobs. Everything runs on the user-interface thread; the engine pumps messages while it
// sends, so these commands can run between two of its steps.
class JobsDocument {
public:
    // Venuebook.ini as it is now; asked once for every queued job.
    using VenuebookReader = std::function<suite::profile::VenuebookReading()>;

    // The device whose jobs go to the sign simulator (exact case) instead of the queue.
    static constexpr char SimulatorDevice[] = "TarselSimulator";

    JobsDocument(JobListView &view, SendEngine &engine, TallyhubState &state, VenuebookReader venuebook,
                 QString installFolder, SimulatorRoute &simulator);

    JobQueue &queue() { return m_queue; }
    const JobQueue &queue() const { return m_queue; }
    const QString &installFolder() const { return m_installFolder; }
    SendEngine &engine() { return m_engine; }
    // Venuebook.ini as it stands now (the engine's acknowledgement switch and reply time-out).
    suite::profile::VenuebookReading readVenuebook() const { return m_venuebook(); }

    // The job command line (at most what the application hands over): queues the job folder's
    // files in send order, adds the job's list line and posts the engine's command when it is
    // idle; a simulator job is handed to the simulator instead. A line without a job number
    // queues nothing; a missing job folder queues nothing, adds no line and says so on
    // standard error.
    void QueueJobFromCommandLine(QByteArrayView commandLine);

    // File > View: the job view of the one selected job, else a message.
    void viewJob();
    // File > Remove: asks whether to remove the selected jobs, else a message.
    void removeJob();
    // The confirmation's Yes: waiting jobs leave the queue and the list and their folders are
    // removed; the active job is only asked to terminate.
    void removeConfirmed();
    // The confirmation's No.
    void removalDeclined();

    // Called by the engine when a job ends, after it has deleted the job's line.
    void DropJob(int jobNumber);

    // The list line of a job.
    static QByteArray jobListLine(const JobLine &line);
    // The job number of a list line: the text before its first TAB.
    static std::optional<int> jobNumberOfLine(QByteArrayView line);

private:
    void queueFolder(const JobLine &line, const QString &folder);

    JobListView &m_view;
    SendEngine &m_engine;
    TallyhubState &m_state;
    VenuebookReader m_venuebook;
    QString m_installFolder;
    SimulatorRoute &m_simulator;
    JobQueue m_queue;
};

} // namespace tallyhub
