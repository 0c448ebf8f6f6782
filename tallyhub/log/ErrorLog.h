#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace platform {
class Prompter;
}

namespace tallyhub {

class JobListView;
class JobQueue;
class ResubmitFile;
class SendEngine;
struct TallyhubState;

// The Error Log's list of failed jobs as resubmit.ini holds them, and what its buttons do to
// them: queue them again from their job folders, or delete them with their folders.
class ErrorLog {
public:
    static constexpr char NoJobSelected[] = "No job selected for removal.";
    static constexpr char NoErrorSelected[] = "No error selected for removal";
    static constexpr char RemovalQuestion[] = "Are you sure you want to remove the selected errors?";
    static constexpr char FolderGone[] =
        "The resubmit information for this job\r\nhas been deleted.\r\n\r\nPlease re-transmit from the Site Manager";

    // Where resubmitted jobs go: the queue, the main view's job list (which also shows the
    // message window) and the engine that is started once for all of them.
    struct Queueing {
        JobQueue &queue;
        JobListView &jobList;
        SendEngine &engine;
        TallyhubState &state;
    };

    ErrorLog(ResubmitFile &file, platform::Prompter &prompter);

    // Reads the "Resub" values from 1 up to the first missing one, a line for each.
    void load();
    const QList<QByteArray> &lines() const { return m_lines; }

    // Queues the jobs of the selected lines (indexes in ascending order) again, the last line
    // first. Only a value that is a job number names a job folder; any other value and a job
    // whose folder is gone get a message box and keep their line and their record.
    void resubmit(const QList<int> &selected, const Queueing &to);

    // The confirmed Delete: each selected job's record and folder are removed, the last line
    // first.
    void remove(const QList<int> &selected);

    // The job number text of a line, as the Details dialog looks it up.
    QByteArray jobNumberText(int index) const;

private:
    bool resubmitLine(int index, const Queueing &to);
    void forget(int jobNumber);
    void refuse(const QString &text);

    ResubmitFile &m_file;
    platform::Prompter &m_prompter;
    QList<QByteArray> m_lines;
};

} // namespace tallyhub
